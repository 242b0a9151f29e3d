#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace KestovaSDK {

// What went wrong, if anything did.
using ConsentError = std::optional<std::string>;

enum class DebugGeography { Actual, EuropeanEconomicArea };

struct ConsentRequest {
    // Where the listed devices should seem to be.
    struct Debug {
        DebugGeography geography = DebugGeography::Actual;
        std::vector<std::string> testDeviceIds;
    };

    bool isUnderAgeOfConsent = false;
    Debug debug;
};

// Knows whether the player has to be asked about ads, asks, and remembers the answer.
// Update it before anything else.
class ConsentClient : public Component {
public:
    using Answer = Callback<const ConsentError&>;

    virtual void Update(const ConsentRequest& request, Answer updated) = 0;
    // Also answers when no form was needed.
    virtual void LoadAndShowFormIfRequired(Answer dismissed) = 0;
    virtual bool CanRequestAds() const = 0;
};

} // namespace KestovaSDK
