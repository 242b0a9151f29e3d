#pragma once

#include "engine/scene/Box.h"

namespace CoreUI {

// A pointer that sweeps over a bar of multipliers until it is stopped.
// The middle pays best.
class MultiScoreBarUI : public Component {
public:
    Ref<Box> direction;

    // `act` hears each multiplier that the pointer comes to.
    void StartChoosing(Callback<int> act);
    int StopChoosing();

    void Describe(Fields& fields) override;

private:
    void ReadPointer();

    Callback<int> _act;
    int _multiplier = -1;
};

} // namespace CoreUI
