/*
 * Starts the ad client with the player's consent, passes reward requests to Rewarded and reports
 * the revenue of each impression. Impressions paid before analytics is ready wait in a list, which
 * the analytics start signal flushes. The showing state is shared with the sound manager and
 * announced to listeners.
 */
#include "sdk/MediationManager.h"

#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/platform/Device.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/CheckQC.h"
#include "sdk/ConsentManager.h"
#include "sdk/KS_Utils.h"
#include "sdk/Rewarded.h"
#include "sdk/SDKManager.h"
#include "sdk/clients/AdClient.h"

namespace KestovaSDK {

namespace {

constexpr const char* IMPRESSION_EVENT = "ad_impression";
constexpr const char* CURRENCY = "USD";

} // namespace

void MediationManager::ShowRewarded(Callback<bool> callBack)
{
    // With the ads switch off, the caller is answered false at once and the request never reaches
    // Rewarded.
    if (CheckQC::CheckCondition()) {
        Instance()->_rewardAd->ShowRewarded(std::move(callBack));
    } else {
        callBack(false);
        Rewarded::NotifyNoAds();
    }
}

void MediationManager::ToggleIsShowingAds(bool isShowing)
{
    // Only a real change goes further: two calls with true in a row signal once.
    if (std::exchange(_isShowingAds, isShowing) == isShowing)
        return;
    Sounds().SetShowingAds(isShowing);
    onAdsStateChange.Emit(isShowing);
}

void MediationManager::InitializeMediation()
{
    // Consent is read once here, so this must run after the consent flow. The privacy settings are
    // handed over before the client is initialized.
    const bool hasConsent = ConsentManager::Instance()->CanRequestAds();
    _adClient->SetPrivacy({.hasUserConsent = hasConsent, .doNotSell = !hasConsent});
    KS_Utils::Log("InitializeMediation");
    _adClient->Initialize({.sdkKey = _sdkKey, .userId = _userId}, {this, &MediationManager::OnMediationInitialized});
}

void MediationManager::Describe(Fields& fields)
{
    fields("adClient", _adClient)("sdkKey", _sdkKey)("userId", _userId)("isDebug", _isDebug);
    fields("rewardedAndroidId", _rewardedAndroidId)("rewardedIosId", _rewardedIosId);
}

void MediationManager::OnCreate()
{
    // Done on creation so that _rewardAd is set before a request or the client's answer needs it.
    _rewardAd = GetNode().Get<Rewarded>();
    if (!_rewardAd)
        _rewardAd = GetNode().Add<Rewarded>();
}

void MediationManager::OnFirstFrame()
{
    AnalyticsManager::Instance()->onAnalyticsInitSuccess.Connect(this, &MediationManager::OnAnalyticsInitSuccess);
    if (_adClient)
        _adClient->revenuePaid.Connect(this, &MediationManager::OnAdRevenuePaid);
}

const std::string& MediationManager::RewardedId() const
{
    // Any platform other than iOS gets the Android id.
    return Device::Current().IsIos() ? _rewardedIosId : _rewardedAndroidId;
}

void MediationManager::OnMediationInitialized()
{
    _mediationIsReady = true;
    _rewardAd->InitializeRewardedAds(_adClient, RewardedId());
    if (_isDebug)
        _adClient->ShowDebugger();
}

void MediationManager::OnAnalyticsInitSuccess()
{
    // Taking the list out of the member first means that no impression is sent twice.
    for (const EventParams& params : std::exchange(_listTempImpressionData, {}))
        AnalyticsManager::Instance()->LogEvent(IMPRESSION_EVENT, params);
}

void MediationManager::OnAdRevenuePaid(const AdImpression& impression)
{
    EventParams params = {
        {"ad_platform", _adClient->PlatformName()},
        {"ad_source", impression.networkName},
        {"ad_unit_name", impression.adUnitId},
        {"ad_format", impression.adFormat},
        {"value", impression.revenue},
        {"currency", CURRENCY},
    };
    // Each impression is either sent now or queued with its parameters complete, because the
    // impression itself is only borrowed for this call.
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance(); analytics->IsReady())
        analytics->LogEvent(IMPRESSION_EVENT, params);
    else
        _listTempImpressionData.push_back(std::move(params));

    // Attribution does not wait for analytics, so this goes out at once in both cases.
    SDKManager::PushAttributionAdRevenue({
        .network = impression.networkName,
        .mediation = _adClient->PlatformName(),
        .amount = impression.revenue,
        .currency = CURRENCY,
        .adUnit = impression.adUnitId,
        .adType = impression.adFormat,
        .placement = impression.placement,
    });
}

} // namespace KestovaSDK
