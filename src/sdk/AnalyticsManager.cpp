/*
 * Brings analytics up once the network is reachable, then fetches the remote variables and caches
 * them as preferences. Control runs from StartUp through the dependency check to InitAnalytics,
 * which marks the manager ready, flushes the queued events and starts the fetch routine. The table
 * loaded in OnCreate decides which variables are copied. If a client is missing or the
 * dependencies are unavailable, the chain stops at the check and neither signal fires.
 */
#include "sdk/AnalyticsManager.h"

#include "engine/content/Fields.h"
#include "engine/platform/Device.h"
#include "sdk/GameHooks.h"
#include "sdk/KS_Utils.h"
#include "sdk/RemoteCache.h"
#include "sdk/SDKManager.h"
#include "sdk/clients/RemoteConfigClient.h"

#include <fmt/core.h>

namespace KestovaSDK {

using KS_Utils::LogType;

namespace {

constexpr int SESSION_MINUTES[] = {2, 5, 10, 15, 20, 30};
constexpr int VISIT_TIMEOUT_MINUTES = 30;
constexpr const char* NO_TABLE = "Remote Config not set";

} // namespace

void AnalyticsManager::LogEvent(const std::string& log)
{
    // The empty parameter list selects the other overload, which sends at once.
    if (_isReady)
        LogEvent(log, {});
    else
        _listTempEvent.push_back(log);
}

void AnalyticsManager::LogEvent(const std::string& name, const EventParams& params) const
{
    _analyticsClient->LogEvent(name, params);
    KS_Utils::Log("Analytics event: " + name);
}

const RemoteConfigData* AnalyticsManager::GetRemoteConfigData(std::string_view key) const
{
    // The result points into the table's own vector, not to a copy.
    if (_remoteConfigData)
        for (const RemoteConfigData& variable : _remoteConfigData->Data())
            if (variable.VariableName == key)
                return &variable;
    return nullptr;
}

void AnalyticsManager::InitAds()
{
    Hooks().hideLoading.Emit(true);
}

void AnalyticsManager::Describe(Fields& fields)
{
    fields("analyticsClient", _analyticsClient)("remoteConfigClient", _remoteConfigClient);
    fields("remoteConfigPath", _remoteConfigPath);
}

// The table is loaded this early so that any component can read a variable on its first frame.
void AnalyticsManager::OnCreate()
{
    _remoteConfigData = Content::Find<KS_RemoteConfig>(_remoteConfigPath);
    if (_remoteConfigData)
        KS_Utils::Log("Remote Config setup success");
    else
        KS_Utils::Log(NO_TABLE, LogType::Warning);
}

Routine AnalyticsManager::StartUp()
{
    // Polls once a frame with no time limit, so an offline start simply waits here until a
    // connection appears.
    while (!Device::Current().IsNetworkReachable())
        co_await Wait::NextFrame();

    // Both clients are checked here because the later steps use them without testing for null.
    if (_analyticsClient && _remoteConfigClient)
        _analyticsClient->CheckAndFixDependencies({this, &AnalyticsManager::OnDependenciesChecked});
    else
        OnDependenciesChecked(DependencyStatus::Missing);
}

void AnalyticsManager::OnDependenciesChecked(DependencyStatus status)
{
    if (status != DependencyStatus::Available) {
        KS_Utils::Log(fmt::format("Analytics cannot start, its dependencies are: {}", EnumName(status)),
                      LogType::Warning);
        return;
    }
    InitAnalytics();
    LogSession();
    onAnalyticsInitSuccess.Emit();
}

void AnalyticsManager::InitAnalytics()
{
    // Set before the flush, so that a name logged from now on goes to the client instead of back
    // into the queue.
    _isReady = true;
    StartLoggingEventTemp();
    _remoteConfigClient->SetDefault("draw_theme", 1.0);
    _analyticsClient->SetVisitTimeout(VISIT_TIMEOUT_MINUTES);
    Start(FetchRemoteConfig());
}

void AnalyticsManager::StartLoggingEventTemp()
{
    // The exchange empties the member before the loop, so no event is sent twice and the list
    // being walked cannot change.
    for (const std::string& log : std::exchange(_listTempEvent, {}))
        SDKManager::AddTrackingEvent(log);
}

void AnalyticsManager::LogSession()
{
    // All the timers start together and count from this moment: the first fires after 2 * 60 = 120
    // seconds and logs "session_2m".
    for (const int minutes : SESSION_MINUTES)
        After(minutes * 60.0f,
              {this, [minutes] { SDKManager::AddTrackingEvent(fmt::format("session_{}m", minutes)); }});
}

Routine AnalyticsManager::FetchRemoteConfig()
{
    // The first fetch lets listeners hear of a failure early. The second fetch and the copy follow
    // whatever it reported.
    co_await _remoteConfigClient->Fetch();
    HandleFirstFetch();

    KS_Utils::Log("==========> Get Remote Config");
    co_await _remoteConfigClient->Fetch();
    _remoteConfigClient->Activate();
    CopyRemoteConfig();
}

void AnalyticsManager::HandleFirstFetch()
{
    const FetchInfo fetch = _remoteConfigClient->LastFetch();
    // A pending or successful fetch emits nothing here, so listeners then wait for the true that
    // follows the copy.
    if (fetch.status == FetchStatus::Throttled || fetch.status == FetchStatus::Failure)
        OnRemoteConfigFetched.Emit(false);

    switch (fetch.status) {
        case FetchStatus::Pending: KS_Utils::Log("Latest Fetch call still pending."); break;
        case FetchStatus::Throttled:
            KS_Utils::Log(fmt::format("Fetch throttled until {:.0f}", fetch.throttledUntil), LogType::Warning);
            break;
        case FetchStatus::Failure: KS_Utils::Log("Fetch failed for unknown reason", LogType::Warning); break;
        case FetchStatus::Success:
            _remoteConfigClient->Activate();
            KS_Utils::Log(fmt::format("Remote data loaded and ready (last fetch time {:.2f}).", fetch.time));
            break;
    }
}

void AnalyticsManager::CopyRemoteConfig()
{
    if (!_remoteConfigData) {
        KS_Utils::Log(NO_TABLE, LogType::Warning);
        return;
    }
    for (const RemoteConfigData& variable : _remoteConfigData->Data())
        CacheRemoteValue(variable, *_remoteConfigClient);
    // Set after the loop, so a listener woken by the signal already reads the new values from the
    // preferences.
    _remoteDataIsReady = true;
    OnRemoteConfigFetched.Emit(true);
}

} // namespace KestovaSDK
