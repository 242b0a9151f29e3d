#pragma once

#include "engine/content/Content.h"

class Fields;
class Sprite;

namespace CoreUI {

// The chat runs a little faster than its templates say.
constexpr float CHAT_PACE = 0.9f;

// The faces and words of the simulated audience.
// Whoever draws from it keeps a copy as a bag, so that nothing shows twice at once.
struct AudienceData {
    std::vector<Asset<Sprite>> avatars;
    std::vector<std::string> messages;

    void Describe(Fields& fields);
};

} // namespace CoreUI
