#include "pilot/bot/Bot.h"
#include "screens/room/InsideRoomScreen.h"

using namespace CoreUI;

namespace {

// The room leads only home. An open chooser hides the way back, and is left only by confirming.
void LeaveRoom(Bot& bot, InsideRoomScreen&)
{
    if (!bot.TryTap("backBtn"))
        bot.TryTap("confirmBtn");
}

const Move ROOM(Move::Screen, LeaveRoom);

} // namespace
