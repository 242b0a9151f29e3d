/*
 * Forwards named events and ad revenue from static calls to the analytics manager or the
 * attribution client, and drops them silently when the receiver is absent. The clients and the
 * host are fields filled through Describe. The host is set when the component is created, while
 * game analytics and ad revenue reporting start on the first frame.
 */
#include "sdk/SDKManager.h"

#include "engine/content/Fields.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/KS_Utils.h"

#include <fmt/core.h>

namespace KestovaSDK {

void SDKManager::AddTrackingEvent(const std::string& log)
{
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
        analytics->LogEvent(log);
}

void SDKManager::PushAttributionEvent(const std::string& eventName, const EventParams& values)
{
    if (const Ref<AttributionClient> client = Attribution()) {
        client->SendEvent(eventName, values);
        KS_Utils::Log("Attribution event: " + eventName);
    }
}

void SDKManager::PushAttributionAchievedEvent(int level)
{
    // The level travels as text, so level 7 is sent as the string "7" and not as a number.
    PushAttributionEvent("af_achieved_level", {{"Complete_village", std::to_string(level)}});
}

void SDKManager::PushAttributionAdRevenue(const AdRevenue& revenue)
{
    const Ref<AttributionClient> client = Attribution();
    if (!client)
        return;
    client->LogAdRevenue(revenue);
    KS_Utils::Log(fmt::format("Ad revenue: {} {} from {} through {}, ad unit {}, type {}, placement {}", revenue.amount,
                              revenue.currency, revenue.network, revenue.mediation, revenue.adUnit, revenue.adType,
                              revenue.placement));
}

void SDKManager::Describe(Fields& fields)
{
    fields("attributionClient", _attributionClient)("gameAnalyticsClient", _gameAnalyticsClient);
    fields("attributionHost", _attributionHost);
}

void SDKManager::OnCreate()
{
    if (_attributionClient)
        _attributionClient->SetHost(_attributionHost);
}

void SDKManager::OnFirstFrame()
{
    if (_gameAnalyticsClient) {
        _gameAnalyticsClient->Initialize();
        KS_Utils::Log("Game analytics started");
    }
    if (_attributionClient) {
        // LocalAttribution drops any revenue logged before this call, whereas its named events
        // need no such start.
        _attributionClient->StartAdRevenue();
        KS_Utils::Log("Ad revenue reporting started");
    }
}

Ref<AttributionClient> SDKManager::Attribution()
{
    // Null stands both for no manager and for a manager without a client, so callers need a single
    // check.
    const Ref<SDKManager> manager = Instance();
    return manager ? manager->_attributionClient : nullptr;
}

} // namespace KestovaSDK
