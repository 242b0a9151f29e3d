/*
 * Keeps a rewarded ad loaded and shows it on request, answering through one stored callback. A new
 * ad is requested at the start, after each ad closes or fails to display, and after a growing
 * delay when loading fails. The client's signals drive all of this once InitializeRewardedAds has
 * connected them.
 */
#include "sdk/Rewarded.h"

#include "sdk/GameHooks.h"
#include "sdk/KS_Utils.h"
#include "sdk/MediationManager.h"
#include "sdk/SDKManager.h"
#include "sdk/clients/AdClient.h"

namespace KestovaSDK {

namespace {

constexpr float TOAST_SECONDS = 0.75f;
// The delay before a retry doubles from 2 seconds, this many times at most.
constexpr int MAX_RETRY_DOUBLINGS = 6;

void OnAdDisplayed()
{
    SDKManager::PushAttributionEvent("af_rewarded_ad_displayed");
    KS_Utils::Log("Rewarded ad displayed");
}

} // namespace

void Rewarded::InitializeRewardedAds(Ref<AdClient> client, std::string adUnitId)
{
    _client = std::move(client);
    _adUnitId = std::move(adUnitId);
    // Without an ad unit id nothing is connected or loaded, and later requests end in the toast.
    _isInit = !_adUnitId.empty();
    if (!_isInit) {
        KS_Utils::Log("RewardedAds key empty, Aborting", KS_Utils::LogType::Warning);
        return;
    }

    // The handlers are connected before the first load, so its result cannot be missed.
    _client->loaded.Connect(this, &Rewarded::OnAdLoaded);
    _client->loadFailed.Connect(this, &Rewarded::OnAdLoadFailed);
    _client->displayed.Connect(&OnAdDisplayed);
    _client->displayFailed.Connect(this, &Rewarded::OnAdDisplayFailed);
    _client->clicked.Connect([] { KS_Utils::Log("Rewarded ad clicked"); });
    _client->hidden.Connect(this, &Rewarded::OnAdHidden);
    _client->rewardReceived.Connect(this, &Rewarded::OnAdReceivedReward);
    KS_Utils::Log("Initialize RewardedAds");
    LoadRewardedAd();
}

void Rewarded::ShowRewarded(Callback<bool> callBack)
{
    if (!_isInit) {
        NotifyNoAds();
        return;
    }

    // A new request replaces the callback of the previous one.
    _callBack = std::move(callBack);
    SDKManager::PushAttributionEvent("af_rewarded_ad_eligible");
    if (_client->IsRewardedReady(_adUnitId)) {
        // Raised before the show call, so that a display failure reported from within it lowers
        // the flag afterwards, not before.
        MediationManager::Instance()->ToggleIsShowingAds(true);
        _client->ShowRewarded(_adUnitId);
    } else {
        KS_Utils::Log("Rewarded Ad not ready");
        NotifyNoAds();
        InvokeCallBack(false);
    }
}

void Rewarded::NotifyNoAds()
{
    Hooks().showNotification.Emit("No Ads Available", TOAST_SECONDS);
}

void Rewarded::LoadRewardedAd()
{
    _client->LoadRewarded(_adUnitId);
}

void Rewarded::InvokeCallBack(bool success)
{
    // Success takes the callback out of the member, so it hears true only once, while false leaves
    // it stored. Calling through a local also keeps it alive if it makes a new request and
    // replaces the member.
    const Callback<bool> callBack = success ? std::exchange(_callBack, {}) : _callBack;
    callBack(success);
}

void Rewarded::OnAdLoaded()
{
    SDKManager::PushAttributionEvent("af_rewarded_api_called");
    // The next failure starts again from the shortest delay.
    _retryAttempt = 0;
    KS_Utils::Log("Rewarded ad loaded");
}

void Rewarded::OnAdLoadFailed()
{
    ++_retryAttempt;
    // The first failure waits 1 << 1 = 2 seconds, the third 8, and the sixth and every later one
    // 64.
    const int seconds = 1 << std::min(_retryAttempt, MAX_RETRY_DOUBLINGS);
    After(static_cast<float>(seconds), {this, &Rewarded::LoadRewardedAd});
}

void Rewarded::OnAdDisplayFailed()
{
    LoadRewardedAd();
    InvokeCallBack(false);
    MediationManager::Instance()->ToggleIsShowingAds(false);
    KS_Utils::Log("Rewarded ad failed to display");
}

// Closing does not answer the callback, since the reward arrives by its own signal.
void Rewarded::OnAdHidden()
{
    LoadRewardedAd();
    MediationManager::Instance()->ToggleIsShowingAds(false);
}

void Rewarded::OnAdReceivedReward()
{
    KS_Utils::Log("On Reward Received");
    InvokeCallBack(true);
    KS_Utils::Log("Rewarded ad paid out");
}

} // namespace KestovaSDK
