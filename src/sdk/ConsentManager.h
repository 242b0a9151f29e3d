#pragma once

#include "core/foundation/Singletons.h"
#include "sdk/clients/ConsentClient.h"

// Runs the consent flow: updates what is known, and has the form shown over a paused game when it is required.
// The flow ends in its callback unless the player has refused ads.
class ConsentManager : public KSingleton<ConsentManager> {
public:
    void InitConsent(Action callback, Action pauseFunc, Action resumeFunc);
    bool CanRequestAds() const { return _consentClient->CanRequestAds(); }

    void Describe(Fields& fields) override;

private:
    void Init();
    void OnConsentInfoUpdated(const KestovaSDK::ConsentError& error);
    void OnFormDismissed(const KestovaSDK::ConsentError& error);

    Ref<KestovaSDK::ConsentClient> _consentClient;
    bool _isDebug = false;
    std::vector<std::string> _testDeviceIds;

    Action _callback;
    Action _pauseFunc;
    Action _resumeFunc;
};
