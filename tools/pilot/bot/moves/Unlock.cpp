/*
 * Taps btnContinue on UnlockScreen each time its move runs.
 */
#include "pilot/bot/Bot.h"
#include "screens/unlock/UnlockScreen.h"

namespace {

void Continue(Bot& bot, CoreUI::UnlockScreen&)
{
    bot.TryTap("btnContinue");
}

const Move UNLOCK(Move::Screen, Continue);

} // namespace
