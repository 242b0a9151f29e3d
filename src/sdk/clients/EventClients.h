#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <variant>

namespace KestovaSDK {

struct EventParam {
    std::string name;
    std::variant<std::string, double> value;
};
using EventParams = std::vector<EventParam>;

enum class DependencyStatus { Available, Missing, Disabled, Outdated };

// A service that counts what players do.
// It may be used once its dependencies have been found available.
class AnalyticsClient : public Component {
public:
    virtual void CheckAndFixDependencies(Callback<DependencyStatus> answer) = 0;
    // After this long without an event, the next one belongs to a new visit.
    virtual void SetVisitTimeout(int minutes) = 0;
    virtual void LogEvent(const std::string& name, const EventParams& params) = 0;
};

struct AdRevenue {
    std::string network, mediation;
    double amount = 0;
    std::string currency, adUnit, adType, placement;
};

// A service that ties events and ad revenue to the installation.
// It takes events from the start.
class AttributionClient : public Component {
public:
    virtual void SetHost(const std::string& host) = 0;
    virtual void SendEvent(const std::string& name, const EventParams& values) = 0;

    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

// A service that measures play by itself.
// The game starts it and sends it nothing.
class GameAnalyticsClient : public Component {
public:
    virtual void Initialize() = 0;
};

} // namespace KestovaSDK
