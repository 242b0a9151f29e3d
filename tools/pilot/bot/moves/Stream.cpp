/*
 * Taps btnGoUnlocked on StreamScreen each time its Screen move runs.
 */
#include "pilot/bot/Bot.h"
#include "stream/overlay/StreamScreen.h"

using namespace CoreUI;

namespace {

void PressGo(Bot& bot, StreamScreen&)
{
    bot.TryTap("btnGoUnlocked");
}

const Move PRE_STREAM(Move::Screen, PressGo);

} // namespace
