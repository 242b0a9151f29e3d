#pragma once

#include "engine/base/Callback.h"

#include <optional>
#include <string>

struct Animation;

// One playing of an animation on a track.
// It lasts until it has been replaced and has faded out; keep a Ref to it, not a reference.
class TrackEntry : public Object {
public:
    TrackEntry(const Animation& animation, bool loop) : _animation(animation), _loop(loop) {}

    const std::string& AnimationName() const;
    // Since it began, through all its loops.
    float Seconds() const { return static_cast<float>(_seconds); }

    // Once at the end, or at the end of each loop. Never once replaced, and never for the empty animation.
    Signal<> completed;

private:
    friend class Tracks;

    const Animation& _animation;
    bool _loop;
    float _delay = 0;
    std::optional<float> _mix;

    double _seconds = 0;
    bool _started = false;
    bool _replaced = false;
    // What it fades in over.
    std::shared_ptr<TrackEntry> _previous;
};
