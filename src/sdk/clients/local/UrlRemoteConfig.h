#pragma once

#include "sdk/clients/RemoteConfigClient.h"
#include "sdk/clients/local/Download.h"

#include <map>

namespace KestovaSDK {

// Remote configuration as a flat JSON object,
// from the URL that the game was started with or else from the file that ships with it.
class UrlRemoteConfig : public RemoteConfigClient {
public:
    Routine Fetch() override;
    FetchInfo LastFetch() const override { return _lastFetch; }
    void Activate() override { _active = _fetched; }

    RemoteValue GetValue(const std::string& key) const override;
    void SetDefault(const std::string& key, RemoteValue value) override { _defaults[key] = std::move(value); }

private:
    using Values = std::map<std::string, RemoteValue>;

    FetchStatus Accept(const Download::Result& result);

    FetchInfo _lastFetch;
    Values _fetched, _active, _defaults;
};

} // namespace KestovaSDK
