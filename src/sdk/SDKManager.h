#pragma once

#include "core/foundation/Singletons.h"
#include "sdk/clients/EventClients.h"

namespace KestovaSDK {

// Where the game sends its named events, for analytics and for install attribution.
// Analytics events wait for their client to start; attribution events go at once.
class SDKManager : public KS_Singleton<SDKManager> {
public:
    static void AddTrackingEvent(const std::string& log);

    static void PushAttributionEvent(const std::string& eventName, const EventParams& values = {});
    static void PushAttributionAchievedEvent(int level);
    static void PushAttributionAdRevenue(const AdRevenue& revenue);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static Ref<AttributionClient> Attribution();

    Ref<AttributionClient> _attributionClient;
    Ref<GameAnalyticsClient> _gameAnalyticsClient;
    std::string _attributionHost;
};

} // namespace KestovaSDK
