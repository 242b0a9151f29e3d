#include "stream/eating/BittenFood.h"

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
    ShowOnTable();
}

void BittenFood::ShowOnTable()
{
    Clicked().Show(_eatenTimes);
    Moved().Hide();
}

void BittenFood::OnEatenEvent()
{
    Moved().IsEaten(++_eatenTimes);
    if (_eatenTimes >= BiteCount()) {
        Moved().SetTouchable(false);
        Finish();
    }
}

} // namespace GamePlay
