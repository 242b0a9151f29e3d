/*
 * Keeps the ads switch as a preference and, after the first report from the remote configuration,
 * runs the consent flow that leads to Decide. That reads the switch afresh, so a value cached
 * before the report counts.
 */
#include "sdk/CheckQC.h"

#include "engine/base/Time.h"
#include "engine/content/Fields.h"
#include "engine/platform/Prefs.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/ConsentManager.h"
#include "sdk/GameHooks.h"
#include "sdk/KS_Data.h"
#include "sdk/KS_Utils.h"
#include "sdk/MediationManager.h"

#include <fmt/core.h>

using namespace KestovaSDK;

namespace {

constexpr const char* KEY_ADS_ON = "hien_qc";
constexpr const char* KEY_FIRST_VALUE_WRITTEN = "remote_check_qc";

} // namespace

// Reads through KS_Data, so a key absent from the remote table gives false whatever the preference
// holds.
bool CheckQC::CheckCondition()
{
    return KS_Data::GetBoolData(KEY_ADS_ON);
}

void CheckQC::Describe(Fields& fields)
{
    fields("isEnableQC", _isEnableQC);
}

void CheckQC::OnCreate()
{
    KSingleton::OnCreate();
    // The second key marks the seeding as done, so later runs do not overwrite a value cached from
    // the server.
    if (Prefs::GetInt(KEY_FIRST_VALUE_WRITTEN) != 1) {
        Prefs::SetInt(KEY_ADS_ON, KS_Utils::BoolToInt(_isEnableQC));
        Prefs::SetInt(KEY_FIRST_VALUE_WRITTEN, 1);
    }
    AnalyticsManager::Instance()->OnRemoteConfigFetched.Connect(this, &CheckQC::OnRemoteConfigFetched);
}

void CheckQC::OnRemoteConfigFetched(bool isSuccess)
{
    // A failed first fetch is followed by a second report, which must not start the consent flow
    // again.
    AnalyticsManager::Instance()->OnRemoteConfigFetched.Disconnect(*this);
    KS_Utils::Log(fmt::format("Remote Config reported {}", isSuccess));
    CheckQCState();
}

// A hold leaves the time scale to the network check, so neither can undo the other's pause.
void CheckQC::CheckQCState()
{
    ConsentManager::Instance()->InitConsent(&CheckQC::Decide, &Time::Hold, &Time::Release);
}

void CheckQC::Decide()
{
    const bool adsOn = CheckCondition();
    KS_Utils::Log(fmt::format("Check QC Done, value {}", adsOn));
    // InitAds emits the same hideLoading signal as the other branch.
    if (adsOn) {
        MediationManager::Instance()->InitializeMediation();
        AnalyticsManager::InitAds();
    } else {
        Hooks().hideLoading.Emit(true);
    }
}
