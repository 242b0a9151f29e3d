#pragma once

#include "engine/scene/Component.h"

namespace GamePlay {

// How much of a drink has been drunk, over any number of trips to the mouth.
// A member of the food that is drunk; it plays the streamer's part too.
class Drinking {
public:
    // `onSip` gets the part that is gone, from 0 to 1, each frame; `onEmptied` follows the last sip.
    void Start(Component& drink, float maxTimeDrinking, Callback<float> onSip, Action onEmptied);
    // With `runAnim` the streamer shows how good it was, unless it had been stopped already.
    void Stop(bool runAnim);

    float TotalTime() const { return _totalTimeDrinking; }

private:
    Routine Drink(float maxTimeDrinking, Callback<float> onSip, Action onEmptied);

    RoutineHandle _routine;
    float _totalTimeDrinking = 0;
    bool _started = false;
};

} // namespace GamePlay
