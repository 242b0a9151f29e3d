/*
 * Taps btnAllow on the consent form and leaves HousePromo to SitOut, both as Cover moves.
 */
#include "pilot/bot/Bot.h"
#include "sdk/clients/local/ConsentForm.h"
#include "sdk/clients/local/HousePromo.h"

using namespace KestovaSDK;

namespace {

void Allow(Bot& bot, ConsentForm&)
{
    bot.TryTap("btnAllow");
}

const Move CONSENT(Move::Cover, Allow);
const Move AD(Move::Cover, SitOut<HousePromo>);

} // namespace
