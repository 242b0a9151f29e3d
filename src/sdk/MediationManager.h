#pragma once

#include "core/foundation/Singletons.h"
#include "sdk/clients/EventClients.h"

namespace KestovaSDK {

class AdClient;
class Rewarded;
struct AdImpression;

// The front of the ads: it starts their client, takes the screens' requests and reports what each ad earned.
// The only format is the `Rewarded` on its own node.
class MediationManager : public KS_Singleton<MediationManager> {
public:
    Signal<bool> onAdsStateChange;

    // The callback hears true, once, when the reward is earned, and false when no ad can be shown. It hears nothing
    // when ads never started or the player closes the ad early: change state on true alone.
    static void ShowRewarded(Callback<bool> callBack);

    bool IsShowingAds() const { return _isShowingAds; }
    void ToggleIsShowingAds(bool isShowing);

    void InitializeMediation();
    bool MediationIsReady() const { return _mediationIsReady; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    const std::string& RewardedId() const;
    void OnMediationInitialized();
    void OnAnalyticsInitSuccess();
    void OnAdRevenuePaid(const AdImpression& impression);

    std::string _sdkKey;
    std::string _userId;
    std::string _rewardedAndroidId;
    std::string _rewardedIosId;
    bool _isDebug = false;

    Ref<AdClient> _adClient;
    Ref<Rewarded> _rewardAd;
    std::vector<EventParams> _listTempImpressionData;
    bool _mediationIsReady = false;
    bool _isShowingAds = false;
};

} // namespace KestovaSDK
