/*
 * Decides whether the network counts as reachable: an explicit mode wins, then a local or
 * unparsable configuration address counts as reachable.
 */
#include "app/Options.h"

#include "app/Url.h"

std::optional<bool> Options::NetworkReachable() const
{
    if (network != NetworkMode::Auto)
        return network == NetworkMode::Online;
    const auto url = Url::Parse(remoteConfigUrl);
    if (!url || url->IsLocal())
        return true;
    return std::nullopt;
}
