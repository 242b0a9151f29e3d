#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <variant>

namespace KestovaSDK {

// The first alternative stands for no value.
using RemoteValue = std::variant<std::monostate, double, bool, std::string>;

enum class FetchStatus { Pending, Success, Throttled, Failure };

// Times are real seconds since the game started.
struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    double time = 0;
    double throttledUntil = 0;
};

// A source of named values that can change without a new build.
// What a fetch brings is held back until it is activated.
class RemoteConfigClient : public Component {
public:
    // Always asks anew, and ends, without holding up a frame, when there is an outcome.
    virtual Routine Fetch() = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void Activate() = 0;

    // The activated value, or else the default.
    virtual RemoteValue GetValue(const std::string& key) const = 0;
    virtual void SetDefault(const std::string& key, RemoteValue value) = 0;
};

} // namespace KestovaSDK
