/*
 * Keeps the pressed and finished state that foods share, and reports changes to the table and the
 * stream screen.
 */
#include "stream/eating/GamePlayFood.h"

#include "engine/scene/Node.h"
#include "stream/eating/EatingTable.h"
#include "stream/overlay/MukbangScreen.h"
#include "ui/flow/UIManager.h"

namespace GamePlay {

void GamePlayFood::OnClickedDownEvent()
{
    _isPressed = true;
    SetHolding(true);
}

Vec2 GamePlayFood::LiftedPosition() const
{
    return GetNode().WorldPosition();
}

void GamePlayFood::OnClickedUpEvent()
{
    _isPressed = false;
    SetHolding(false);
}

void GamePlayFood::Finish()
{
    // The flag is set before the report, so a further call, even one made during Report, does
    // nothing.
    if (std::exchange(_isFinished, true))
        return;
    Report();
    SetHolding(false);
}

void GamePlayFood::Report()
{
    Eating().AddCompletelyEatenFoodIntoList(GetNode());
}

void GamePlayFood::SetHolding(bool holding)
{
    Eating().isHoldingFood = holding;
    if (Ui().mukbangScr)
        Ui().mukbangScr->ResetTimeWaitToShowTut();
}

} // namespace GamePlay
