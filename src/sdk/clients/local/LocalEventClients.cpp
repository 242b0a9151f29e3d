/*
 * Stands in for the event services by writing analytics and attribution events to the shared event
 * file, each under its own service name. Settings and the start of game analytics only produce log
 * lines.
 */
#include "sdk/clients/local/LocalEventClients.h"

#include "engine/base/Log.h"
#include "sdk/clients/local/EventFile.h"

namespace KestovaSDK {

void LocalAnalytics::CheckAndFixDependencies(Callback<DependencyStatus> answer)
{
    // The answer waits for the end of the frame, so the caller's own code finishes before it
    // arrives.
    AfterFrameEnds(1, {this, [answer] { answer(DependencyStatus::Available); }});
}

void LocalAnalytics::SetVisitTimeout(int minutes)
{
    Log::Info("A visit ends after {} idle minutes", minutes);
}

void LocalAnalytics::LogEvent(const std::string& name, const EventParams& params)
{
    EventFile::Append("analytics", name, params);
}

void LocalAttribution::SetHost(const std::string& host)
{
    Log::Info("Attribution events for {} stay in the event file", host);
}

void LocalAttribution::SendEvent(const std::string& name, const EventParams& values)
{
    EventFile::Append("attribution", name, values);
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue)
{
    // Revenue that comes before StartAdRevenue is dropped, not kept for later.
    if (!_takesRevenue)
        return;
    // The amount stays a number in the file, while the other values are text.
    const EventParams values = {
        {"network", revenue.network},     {"mediation", revenue.mediation}, {"revenue", revenue.amount},
        {"currency", revenue.currency},   {"ad_unit", revenue.adUnit},      {"ad_type", revenue.adType},
        {"placement", revenue.placement},
    };
    SendEvent("ad_revenue", values);
}

void LocalGameAnalytics::Initialize()
{
    Log::Info("Game analytics measures nothing on this machine");
}

} // namespace KestovaSDK
