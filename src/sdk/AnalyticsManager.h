#pragma once

#include "core/foundation/Singletons.h"
#include "engine/content/Content.h"
#include "sdk/KS_RemoteConfig.h"
#include "sdk/clients/EventClients.h"

namespace KestovaSDK {

class RemoteConfigClient;

// The front of analytics and remote configuration, and the head of the start-up chain:
// it waits for the network, starts analytics, then fetches the remote variables and caches them.
class AnalyticsManager : public KS_Singleton<AnalyticsManager> {
public:
    Signal<> onAnalyticsInitSuccess;
    // False when the first fetch fails; true once the cache has been written, which follows either way.
    Signal<bool> OnRemoteConfigFetched;

    // Events wait, in order, until the client has started.
    bool IsReady() const { return _isReady; }
    void LogEvent(const std::string& log);
    // Only once it is ready.
    void LogEvent(const std::string& name, const EventParams& params) const;

    // Nothing when the table is missing or has no such variable.
    const RemoteConfigData* GetRemoteConfigData(std::string_view key) const;
    bool RemoteDataIsReady() const { return _remoteDataIsReady; }

    // The end of the chain when ads are on.
    static void InitAds();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { Start(StartUp()); }

private:
    Routine StartUp();
    void OnDependenciesChecked(DependencyStatus status);
    void InitAnalytics();
    void StartLoggingEventTemp();
    void LogSession();

    Routine FetchRemoteConfig();
    void HandleFirstFetch();
    void CopyRemoteConfig();

    Ref<AnalyticsClient> _analyticsClient;
    bool _isReady = false;
    std::vector<std::string> _listTempEvent;

    Ref<RemoteConfigClient> _remoteConfigClient;
    std::string _remoteConfigPath = "RemoteConfig/RemoteConfigData";
    Asset<KS_RemoteConfig> _remoteConfigData;
    bool _remoteDataIsReady = false;
};

} // namespace KestovaSDK
