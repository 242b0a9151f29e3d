#pragma once

#include "engine/scene/Node.h"

class Particles;

namespace CoreUI {

// Several emitters that play as one effect.
// Its node is inactive until it plays.
class ListVFXController : public Component {
public:
    std::vector<Ref<Particles>> ps;

    // From the start, centred on `parent`; with none it stays where it is.
    void Play(const Ref<Node>& parent, bool isLoop);
    void Stop();

    void Describe(Fields& fields) override;
};

} // namespace CoreUI
