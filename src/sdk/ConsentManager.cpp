/*
 * Drives the consent client through an update and then, if needed, a form, using the three actions
 * stored by InitConsent. The game is paused only around the form, and an exception from the client
 * is logged instead of leaving this class.
 */
#include "sdk/ConsentManager.h"

#include "engine/content/Fields.h"
#include "sdk/KS_Utils.h"

using namespace KestovaSDK;

namespace {

void WarnOfFault(const std::exception& fault)
{
    KS_Utils::Log(std::string("The consent flow has stopped: ") + fault.what(), KS_Utils::LogType::Warning);
}

} // namespace

void ConsentManager::InitConsent(Action callback, Action pauseFunc, Action resumeFunc)
{
    _callback = std::move(callback);
    _pauseFunc = std::move(pauseFunc);
    _resumeFunc = std::move(resumeFunc);
    Init();
}

void ConsentManager::Describe(Fields& fields)
{
    fields("consentClient", _consentClient)("isDebug", _isDebug)("testDeviceIds", _testDeviceIds);
}

void ConsentManager::Init()
{
    ConsentRequest request;
    if (_isDebug)
        request.debug = {.geography = DebugGeography::EuropeanEconomicArea, .testDeviceIds = _testDeviceIds};
    try {
        _consentClient->Update(request, {this, &ConsentManager::OnConsentInfoUpdated});
    } catch (const std::exception& fault) {
        WarnOfFault(fault);
    }
}

void ConsentManager::OnConsentInfoUpdated(const ConsentError& error)
{
    if (error) {
        // A failed update still ends in the callback. Nothing has been paused yet, so there is
        // nothing to resume.
        _callback();
        return;
    }
    _pauseFunc();
    try {
        _consentClient->LoadAndShowFormIfRequired({this, &ConsentManager::OnFormDismissed});
    } catch (const std::exception& fault) {
        // With no form to dismiss, nothing else would ever let the game go on.
        _resumeFunc();
        WarnOfFault(fault);
    }
}

void ConsentManager::OnFormDismissed(const ConsentError& error)
{
    _resumeFunc();
    // An error with the form counts as an end of the flow too. Only a clean dismissal without
    // permission to request ads skips the callback.
    if (error || CanRequestAds())
        _callback();
}
