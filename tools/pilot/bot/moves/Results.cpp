#include "pilot/bot/Bot.h"
#include "screens/collection/CollectionScreen.h"
#include "stream/results/ResultScreen.h"

namespace {

void TakePlainReward(Bot& bot, CoreUI::ResultScreen&)
{
    bot.TryTap("btnClaimMoneyNormal");
}

// After a result the page has no back button, and leads home by itself.
void LeaveCollection(Bot& bot, CoreUI::CollectionScreen& page)
{
    bot.TryTap(*page.GetNode().Find("btnBack"));
}

const Move RESULT(Move::Screen, TakePlainReward);
const Move COLLECTION(Move::Screen, LeaveCollection);

} // namespace
