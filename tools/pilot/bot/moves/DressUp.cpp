#include "pilot/bot/Bot.h"
#include "screens/dressup/DressupScreen.h"

using namespace CoreUI;

namespace {

// The shop sits over home, which is where the bot wants to be.
void LeaveShop(Bot& bot, DressupScreen&)
{
    bot.TryTap("btnBack");
}

const Move DRESS_UP(Move::Screen, LeaveShop);

} // namespace
