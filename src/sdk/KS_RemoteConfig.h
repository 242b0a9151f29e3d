#pragma once

#include <string>
#include <vector>

class Fields;

namespace KestovaSDK {

enum class DATA_TYPE { NUMBER, BOOLEAN, STRING, FLOAT };

// One remote variable. Its name is both its key on the server and the preference that caches it.
struct RemoteConfigData {
    std::string VariableName;
    DATA_TYPE Type = DATA_TYPE::NUMBER;
    std::string DefaultValue;

    void Describe(Fields& fields);
};

// The table of the remote variables that the game knows.
// Whatever else a server sends is ignored.
class KS_RemoteConfig {
public:
    const std::vector<RemoteConfigData>& Data() const { return _data; }

    void Describe(Fields& fields);

private:
    std::vector<RemoteConfigData> _data;
};

} // namespace KestovaSDK
