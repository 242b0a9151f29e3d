/*
 * Runs a viewer's request from the draw to the payment. The dishes must be chosen in DayProgress
 * first, since the options come from its list. An offer raised before the draw counts for that
 * request, one raised later only for the next.
 */
#include "core/data/ViewerRequests.h"

#include "engine/base/Random.h"

#include <algorithm>

namespace DataCore {

void ViewerRequests::SetNewDonatedMoney()
{
    // A draw of 3 raises an offer of 800 to 930. The flag is not stored, so a new object holds the
    // offer steady until its first paid claim.
    if (_canSetNewDonatedMoney)
        DonatedMoney.Add(100 + 10 * Random::Int(0, 11));
}

void ViewerRequests::RandomOptionToRequest()
{
    std::vector<GameplayOptionData> options;
    for (const GameplayName dish : _progress.listGpNameInThisPlayTime)
        std::ranges::move(GetListOptionsCanRequested(dish), std::back_inserter(options));
    if (!options.empty())
        ReceiveDonatedMission(Random::Pick(options));
}

std::vector<GameplayOptionData> ViewerRequests::GetListOptionsCanRequested(GameplayName gameplayName) const
{
    std::vector<GameplayOptionData> options;
    if (const auto table = LoadGameplayData(gameplayName))
        for (const GameplayStep& step : table->steps)
            for (const GameplayOptionData& option : step.options)
                if (option.thumbnail && !option.isAds && option.dayUnlock <= _progress.DayOfPlayer.Get())
                    options.push_back(option);
    return options;
}

void ViewerRequests::ReceiveDonatedMission(const GameplayOptionData& curOptionRequested)
{
    curDonatedMission.viewerName = Random::Pick(listViewersName);
    curDonatedMission.option = curOptionRequested;
    // A copy, so raising the offer later does not change what this request promised.
    curDonatedMission.claimedMoney = DonatedMoney.Get();
}

void ViewerRequests::CheckIsChooseOptionInMission(const GameplayOptionData& optionData)
{
    // Options are matched by picture, so another one with the same thumbnail fulfils the request
    // too.
    if (curDonatedMission.option && curDonatedMission.option->thumbnail == optionData.thumbnail)
        curDonatedMission.isDoneMission = true;
}

void ViewerRequests::ClaimDonatedMoney(const Action& addDonatedMoney)
{
    if (!addDonatedMoney)
        return;
    if (curDonatedMission.isDoneMission) {
        // Runs before the mission is cleared below, so the callback can still read the request it
        // pays for.
        addDonatedMoney();
        _canSetNewDonatedMoney = true;
        minusDonatedMoney = curDonatedMission.claimedMoney;
    }
    curDonatedMission = {};
}

} // namespace DataCore
