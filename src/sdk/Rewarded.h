#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace KestovaSDK {

class AdClient;

// The rewarded ad format. It keeps one ad loaded, loads the next after every show,
// and tries a failed load again after ever longer delays. Screens go through `MediationManager::ShowRewarded`.
class Rewarded : public Component {
public:
    void InitializeRewardedAds(Ref<AdClient> client, std::string adUnitId);
    void ShowRewarded(Callback<bool> callBack);

    // The toast for every request that ends without an ad.
    static void NotifyNoAds();

private:
    void LoadRewardedAd();
    void InvokeCallBack(bool success);

    // What the client reports.
    void OnAdLoaded();
    void OnAdLoadFailed();
    void OnAdDisplayFailed();
    void OnAdHidden();
    void OnAdReceivedReward();

    Ref<AdClient> _client;
    std::string _adUnitId;
    int _retryAttempt = 0;
    Callback<bool> _callBack;
    bool _isInit = false;
};

} // namespace KestovaSDK
