#pragma once

#include "engine/content/Content.h"
#include "sdk/clients/AdClient.h"

class Template;

namespace KestovaSDK {

// Rewarded ads without an ad network: the game's own promo.
// It needs no account, learns nothing about the player and earns nothing.
class HouseAds : public AdClient {
public:
    std::string PlatformName() const override { return "house"; }
    void SetPrivacy(AdPrivacy privacy) override { _privacy = privacy; }
    void Initialize(const AdAccount& account, Action initialized) override;
    void ShowDebugger() override;

    void LoadRewarded(const std::string& adUnitId) override;
    bool IsRewardedReady(const std::string& adUnitId) const override { return _loadedUnit == adUnitId; }
    void ShowRewarded(const std::string& adUnitId) override;

    void Describe(Fields& fields) override;

private:
    Routine Load(std::string adUnitId);
    void OnPromoClosed(bool watched);

    AssetPath<Template> _promo;
    AdPrivacy _privacy;
    std::string _loadedUnit;
};

} // namespace KestovaSDK
