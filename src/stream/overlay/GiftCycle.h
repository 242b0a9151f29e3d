#pragma once

#include "engine/base/Callback.h"

namespace CoreUI {

// The clock of a gift that comes and goes: up for some seconds, then down for the remote interval, in turn.
// Its owner does the moving, and says when the gift has arrived.
class GiftCycle {
public:
    static constexpr int AMOUNT = 500;
    static constexpr float EXIST_DURATION = 5;

    Action raise;
    Action lower;

    void CountUpTime(float seconds = EXIST_DURATION);
    void CountDownTime();
    void Stop() { _due = {}; }

    // Once a frame.
    void Tick();

private:
    float _realTime = 0;
    Action _due;
};

} // namespace CoreUI
