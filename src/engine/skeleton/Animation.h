#pragma once

#include "engine/skeleton/Pose.h"
#include "engine/tween/Ease.h"

#include <array>
#include <string>

// The keys of one property of one bone or slot, in order of time.
// The first value also holds before its key, and the last one after.
struct Curve {
    enum class Property { Move, Rotate, Scale, Color, Alpha, Show };
    using Value = std::array<float, 3>;

    struct Key {
        float time = 0;
        Value value{};
        // Of the approach to this key.
        Ease ease = Ease::InOutSine;
    };

    Property property = Property::Move;
    int target = 0;
    std::vector<Key> keys;

    Value ValueAt(float time) const;
    void Apply(float time, const Pose& setup, Pose& pose) const;
};

// A named set of curves and events.
// It changes only what it has keys for, unless it is `whole`: then all else goes back to the setup pose.
struct Animation {
    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool whole = false;
    std::vector<Curve> curves;
    std::vector<Event> events;

    void Apply(float time, const Pose& setup, Pose& pose) const;
};
