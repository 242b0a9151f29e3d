/*
 * Counts the bites of a dish and switches between its resting and carried views. The count
 * outlives a release, so the next press shows the dish as it was left.
 */
#include "stream/eating/BittenFood.h"

#include "engine/scene/Scene.h"
#include "stream/eating/InnerMouth.h"

namespace GamePlay {

void BittenFood::OnClickedDownEvent()
{
    GamePlayFood::OnClickedDownEvent();
    Clicked().Hide();
    Moved().Show(_eatenTimes, Kind());
}

void BittenFood::OnClickedUpEvent()
{
    GamePlayFood::OnClickedUpEvent();
    _atMouth.Clear();
    ShowOnTable();
}

void BittenFood::ShowOnTable()
{
    Clicked().Show(_eatenTimes);
    Moved().Hide();
}

void BittenFood::OnEatenEvent()
{
    if (const Ref<NewMouth> mouth = Scene::Find<NewMouth>())
        _atMouth.Set(Moved().GetNode(), Moved().Touchable(), mouth->GetNode());
    // Counted before the view is told: with three bites, the third call passes 3, locks the
    // carried view and finishes the dish.
    Moved().IsEaten(++_eatenTimes);
    if (_eatenTimes >= BiteCount()) {
        Moved().SetTouchable(false);
        Finish();
    }
}

} // namespace GamePlay
