#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace KestovaSDK {

struct AdPrivacy {
    bool hasUserConsent = false;
    bool doNotSell = true;
};

// The key is a secret: it is never logged.
struct AdAccount {
    std::string sdkKey, userId;
};

struct AdImpression {
    double revenue = 0;
    std::string networkName, adUnitId, adFormat, placement;
};

// A supplier of rewarded ads. A load ends in `loaded` or `loadFailed`; a show in `displayFailed`,
// or in `displayed` and later `hidden`, with `rewardReceived` between them if the ad was watched to its end.
class AdClient : public Component {
public:
    Signal<> loaded, loadFailed, displayed, displayFailed, clicked, rewardReceived, hidden;
    Signal<const AdImpression&> revenuePaid;

    virtual std::string PlatformName() const = 0;
    virtual void SetPrivacy(AdPrivacy privacy) = 0;
    virtual void Initialize(const AdAccount& account, Action initialized) = 0;
    virtual void ShowDebugger() = 0;

    // A loaded ad can be shown once.
    virtual void LoadRewarded(const std::string& adUnitId) = 0;
    virtual bool IsRewardedReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewarded(const std::string& adUnitId) = 0;
};

} // namespace KestovaSDK
