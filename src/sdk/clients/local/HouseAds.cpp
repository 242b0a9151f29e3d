/*
 * Plays the part of an ad network with a promo made from a template. Loading only checks that the
 * template exists and marks the unit as ready; showing uses up that mark, creates the promo and
 * passes its signals on as those of an AdClient.
 */
#include "sdk/clients/local/HouseAds.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "sdk/clients/local/HousePromo.h"

namespace KestovaSDK {

void HouseAds::Initialize(const AdAccount&, Action initialized)
{
    AfterFrameEnds(1, std::move(initialized));
}

void HouseAds::ShowDebugger()
{
    Log::Info("House ads: promo {}, consent {}, do not sell {}", _promo.path, _privacy.hasUserConsent,
              _privacy.doNotSell);
}

void HouseAds::LoadRewarded(const std::string& adUnitId)
{
    Start(Load(adUnitId));
}

void HouseAds::ShowRewarded(const std::string& adUnitId)
{
    // Cleared before anything can fail, so even a show that ends in displayFailed needs a new
    // load.
    _loadedUnit.clear();
    Ref<HousePromo> promo;
    RunGuarded("the house promo", [&] { promo = _promo.Load()->Instantiate(GetNode())->Get<HousePromo>(); });
    if (!promo) {
        displayFailed.Emit();
        return;
    }
    promo->clicked.Connect(this, [this] { clicked.Emit(); });
    promo->closed.Connect(this, &HouseAds::OnPromoClosed);
    displayed.Emit();
    // The revenue is not set and stays 0, so listeners still hear of the impression, but with no
    // earnings.
    revenuePaid.Emit(
        {.networkName = PlatformName(), .adUnitId = adUnitId, .adFormat = "rewarded", .placement = "promo"});
}

void HouseAds::Describe(Fields& fields)
{
    fields("promo", _promo);
}

// The promo's pictures are read only when it is shown, so that they take no memory in between.
Routine HouseAds::Load(std::string adUnitId)
{
    // The wait lets LoadRewarded return before either outcome is emitted. The unit is held by
    // value, because the caller's string may be gone by then.
    co_await Wait::FrameEnd();
    if (Content::Exists<Template>(_promo.path)) {
        _loadedUnit = adUnitId;
        loaded.Emit();
    } else {
        loadFailed.Emit();
    }
}

void HouseAds::OnPromoClosed(bool watched)
{
    // The reward has to come before hidden, the order that AdClient promises.
    if (watched)
        rewardReceived.Emit();
    hidden.Emit();
}

} // namespace KestovaSDK
