#pragma once

namespace KestovaSDK {

class RemoteConfigClient;
struct RemoteConfigData;

// Copies the client's value of a variable into its preference. Without a usable one, the preference stays as it is.
void CacheRemoteValue(const RemoteConfigData& variable, const RemoteConfigClient& client);

} // namespace KestovaSDK
