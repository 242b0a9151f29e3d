#pragma once

#include "core/data/DayProgress.h"
#include "engine/base/Callback.h"

#include <optional>

namespace DataCore {

struct DonatedMission {
    std::string viewerName;
    // None while no request is drawn.
    std::optional<GameplayOptionData> option;
    int claimedMoney = 0;
    bool isDoneMission = false;
};

// Before each main play a viewer promises a donation for cooking with one particular option.
// It is paid as the eating starts, and the next offers grow from then on.
class ViewerRequests {
public:
    explicit ViewerRequests(const DayProgress& progress) : _progress(progress) {}

    std::vector<std::string> listViewersName;
    StoredInt DonatedMoney{CONFIG::KEY_DONATED_MONEY, 800, 0, StoredInt::MAX_AMOUNT};
    DonatedMission curDonatedMission;
    // Paid during a stream that has not reached its result screen yet; quitting takes it back.
    int minusDonatedMoney = 0;

    // Drawing a request.
    void SetNewDonatedMoney();
    void RandomOptionToRequest();
    std::vector<GameplayOptionData> GetListOptionsCanRequested(GameplayName gameplayName) const;
    void ReceiveDonatedMission(const GameplayOptionData& curOptionRequested);

    // Fulfilling it. `addDonatedMoney` is the request card's way to pay; without one nothing is claimed.
    void CheckIsChooseOptionInMission(const GameplayOptionData& optionData);
    bool CheckIsDoneDonatedMission() const { return curDonatedMission.isDoneMission; }
    void ClaimDonatedMoney(const Action& addDonatedMoney);

private:
    const DayProgress& _progress;
    bool _canSetNewDonatedMoney = false;
};

} // namespace DataCore
