#include "pilot/bot/Bot.h"
#include "screens/room/InsideRoomScreen.h"

using namespace CoreUI;

namespace {

// The room leads only home; a chooser left open is simply not confirmed.
void LeaveRoom(Bot& bot, InsideRoomScreen&)
{
    bot.TryTap("backBtn");
}

const Move ROOM(Move::Screen, LeaveRoom);

} // namespace
