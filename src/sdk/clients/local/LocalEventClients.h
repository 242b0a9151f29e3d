#pragma once

#include "sdk/clients/EventClients.h"

// The three event services, kept on this machine: whatever they are sent goes into the event file.
// They reach no host and count no visits, so those settings are only logged.
namespace KestovaSDK {

class LocalAnalytics : public AnalyticsClient {
public:
    void CheckAndFixDependencies(Callback<DependencyStatus> answer) override;
    void SetVisitTimeout(int minutes) override;
    void LogEvent(const std::string& name, const EventParams& params) override;
};

class LocalAttribution : public AttributionClient {
public:
    void SetHost(const std::string& host) override;
    void SendEvent(const std::string& name, const EventParams& values) override;

    void StartAdRevenue() override { _takesRevenue = true; }
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    bool _takesRevenue = false;
};

class LocalGameAnalytics : public GameAnalyticsClient {
public:
    void Initialize() override;
};

} // namespace KestovaSDK
