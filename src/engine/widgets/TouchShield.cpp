/*
 * On creation, turns on touches for its node's graphic, if any.
 */
#include "engine/widgets/TouchShield.h"

#include "engine/widgets/input/TouchMap.h"

void TouchShield::OnCreate()
{
    MakeGraphicTakeTouches(GetNode());
}
