/*
 * Downloads a flat JSON object and answers lookups by key. `Fetch` polls the download once a frame
 * and hands the result to `Accept`, which fills `_fetched` alone. `GetValue` does not read that
 * map, so new values count only after `Activate` has copied them to `_active`.
 */
#include "sdk/clients/local/UrlRemoteConfig.h"

#include "core/foundation/LaunchInfo.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/content/Content.h"

#include <nlohmann/json.hpp>

namespace KestovaSDK {

namespace {

constexpr Download::Limits LIMITS{.seconds = 5, .bytes = 1 << 20};
constexpr long TOO_MANY_REQUESTS = 429;
constexpr long DEFAULT_THROTTLE_SECONDS = 60;

std::string SourceUrl()
{
    const std::string& chosen = PerRun<LaunchInfo>().remoteConfigUrl;
    return chosen.empty() ? Download::UrlOfFile(Content::FileName("remote-config.json")) : chosen;
}

RemoteValue ValueOf(const nlohmann::json& json)
{
    if (json.is_number())
        return json.get<double>();
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_string())
        return json.get<std::string>();
    return {};
}

} // namespace

Routine UrlRemoteConfig::Fetch()
{
    // While throttled, nothing is requested, and the last status and time stay as they were.
    if (Time::RealNow() < _lastFetch.throttledUntil)
        co_return;

    _lastFetch.status = FetchStatus::Pending;
    Download download(SourceUrl(), LIMITS);
    do {
        co_await Wait::NextFrame();
    } while (!download.Poll());
    _lastFetch.status = Accept(download.GetResult());
}

RemoteValue UrlRemoteConfig::GetValue(const std::string& key) const
{
    for (const Values* values : {&_active, &_defaults})
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    return {};
}

FetchStatus UrlRemoteConfig::Accept(const Download::Result& result)
{
    if (result.httpStatus == TOO_MANY_REQUESTS) {
        // Without a positive retry time the wait is 60 seconds: a 429 at time 100 holds `Fetch`
        // back until 160.
        const long seconds = result.retryAfterSeconds > 0 ? result.retryAfterSeconds : DEFAULT_THROTTLE_SECONDS;
        _lastFetch.throttledUntil = Time::RealNow() + static_cast<double>(seconds);
        return FetchStatus::Throttled;
    }

    // With exceptions off, bad JSON parses to a discarded value, and a failed download gives null.
    // Neither is an object, so the one test below catches both.
    const auto json = result.failure.empty() ? nlohmann::json::parse(result.body, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        // The URL stays out of the log: it may carry a password or a token.
        Log::Warning("No remote configuration: {}",
                     result.failure.empty() ? "The answer is not a JSON object" : result.failure);
        return FetchStatus::Failure;
    }

    // Cleared only once the answer has proved to be an object: a failure keeps the older values,
    // and a success drops keys that the source no longer has.
    _fetched.clear();
    for (const auto& [key, value] : json.items())
        _fetched[key] = ValueOf(value);
    _lastFetch.time = Time::RealNow();
    return FetchStatus::Success;
}

} // namespace KestovaSDK
