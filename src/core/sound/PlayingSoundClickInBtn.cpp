/*
 * Plays the sound "UI" at a click on its node's button; a node without one is left alone.
 */
#include "core/sound/PlayingSoundClickInBtn.h"

#include "core/sound/SoundManager.h"
#include "engine/widgets/Button.h"

namespace CoreSound {

void PlayingSoundClickInBtn::OnCreate()
{
    if (const Ref<Button> button = GetNode().Get<Button>())
        button->clicked.Connect(this, [] { Sounds().PlaySound("UI"); });
}

} // namespace CoreSound
