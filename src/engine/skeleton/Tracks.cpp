/*
 * Keeps the time of each track and lays the tracks over each other in a pose. `Play` and `Queue`
 * set up entries; `Advance` moves time on, starts queued entries when they are due and collects
 * notices; `Apply` then draws on the result without changing it. An entry holds on to the one it
 * fades from, which may itself still be fading, so a track's current entry heads a chain. `Begin`
 * fills in a missing `_mix`, which advancing and blending rely on.
 */
#include "engine/skeleton/Tracks.h"

#include "engine/base/Time.h"

#include <algorithm>
#include <cmath>

const std::string& TrackEntry::AnimationName() const
{
    return _animation.name;
}

// `Play` and `Clear` mark an entry as replaced, but the queue moving on does not, so a completion
// that starts the next entry still counts.
bool Tracks::Notice::IsStale() const
{
    return entry->_replaced;
}

Tracks::Tracks(const SkeletonData& data) : _data(data), _defaultMix(data.defaultMix), _mixes(data.mixes) {}

TrackEntry& Tracks::Play(int track, const Animation& animation, bool loop, std::optional<float> mix)
{
    Track& playing = At(track);
    playing.queue.clear();
    if (playing.current)
        playing.current->_replaced = true;

    const auto entry = std::make_shared<TrackEntry>(animation, loop);
    entry->_mix = mix;
    Begin(playing, entry);
    return *entry;
}

TrackEntry& Tracks::Queue(int track, const Animation& animation, bool loop, std::optional<float> mix, float delay)
{
    if (!Current(track)) {
        if (delay <= 0)
            return Play(track, animation, loop, mix);
        // The empty animation holds the idle track, so that the delay has an entry to count from.
        Play(track, _data.animations.front(), false, 0);
    }
    TrackEntry& entry = *At(track).queue.emplace_back(std::make_shared<TrackEntry>(animation, loop));
    entry._mix = mix;
    entry._delay = delay;
    return entry;
}

TrackEntry* Tracks::Current(int track) const
{
    return track >= 0 && track < std::ssize(_tracks) ? _tracks[track].current.get() : nullptr;
}

void Tracks::Clear(int track)
{
    if (TrackEntry* current = Current(track)) {
        current->_replaced = true;
        _tracks[track] = {};
    }
}

void Tracks::Clear()
{
    for (int track = 0; track < std::ssize(_tracks); ++track)
        Clear(track);
    _tracks.clear();
    _moving = false;
}

Tracks::Track& Tracks::At(int track)
{
    // A negative number adds nothing and makes `at` throw.
    if (track >= std::ssize(_tracks))
        _tracks.resize(track + 1);
    return _tracks.at(track);
}

void Tracks::Begin(Track& track, Entry entry)
{
    // What was never on show is nothing to fade from.
    Entry previous = std::move(track.current);
    // If A is on show and B and then C are played before the next advance, C fades from A.
    if (previous && !previous->_started)
        previous = previous->_previous;

    if (!entry->_mix) {
        const Animation& from = previous ? previous->_animation : _data.animations.front();
        // There is no fade until an advance has shown something. Later, a start on an idle track
        // counts as coming from the empty animation.
        entry->_mix = _moving ? MixBetween(from, entry->_animation) : 0;
    }
    entry->_previous = std::move(previous);
    track.current = std::move(entry);
}

float Tracks::MixBetween(const Animation& from, const Animation& to) const
{
    const auto newest = std::find_if(_mixes.rbegin(), _mixes.rend(),
                                     [&](const auto& mix) { return mix.from == from.name && mix.to == to.name; });
    return newest == _mixes.rend() ? _defaultMix : newest->seconds;
}

std::vector<Tracks::Notice> Tracks::Advance(float seconds)
{
    std::vector<Notice> notices;
    for (Track& track : _tracks)
        if (track.current)
            AdvanceTrack(track, seconds, notices);
    _moving = std::ranges::any_of(_tracks, [](const Track& track) { return track.current != nullptr; });
    return notices;
}

void Tracks::AdvanceTrack(Track& track, double seconds, std::vector<Notice>& notices)
{
    while (!track.queue.empty()) {
        const double wait = TimeUntil(*track.queue.front(), *track.current);
        if (wait > seconds + Time::TOLERANCE)
            break;
        // The frame is split where the next entry is due: with 0.5 seconds to go and a wait of
        // 0.2, the old entry gets 0.2 and the new one 0.3.
        AdvanceEntry(track.current, wait, notices);
        seconds = std::max(0.0, seconds - wait);
        Begin(track, track.queue.front());
        track.queue.erase(track.queue.begin());
    }
    AdvanceEntry(track.current, seconds, notices);
}

double Tracks::TimeUntil(const TrackEntry& next, const TrackEntry& current)
{
    const double length = current._animation.length;
    // At 3.5 seconds into a loop of 2, the next lap ends at 4, so the wait is 0.5. A due time
    // already past gives 0.
    double due = length;
    if (next._delay > 0)
        due = next._delay;
    else if (current._loop && length > 0)
        due = length * (std::floor((current._seconds + Time::TOLERANCE) / length) + 1);
    return std::max(0.0, due - current._seconds);
}

void Tracks::AdvanceEntry(const Entry& entry, double seconds, std::vector<Notice>& notices) const
{
    // Whatever lies after `from`, up to and including `to`, happens now.
    const double from = entry->_started ? entry->_seconds + Time::TOLERANCE : -1;
    // The whole chain of fades moves on; an entry that is fully faded in lets go of what came
    // before it.
    for (TrackEntry* fading = entry.get(); fading; fading = fading->_previous.get()) {
        fading->_seconds += seconds;
        if (fading->_seconds >= *fading->_mix)
            fading->_previous.reset();
    }
    // Set only after `from` is worked out: until then `from` is -1, so that an event at time 0 is
    // caught by the first advance.
    entry->_started = true;
    const double to = entry->_seconds + Time::TOLERANCE;

    const Animation& animation = entry->_animation;
    if (&animation == &_data.animations.front())
        return;
    const double length = animation.length;
    const bool loops = entry->_loop && length > 0;
    // From 0.9 to 2.1 in a loop of 1 second, laps 0 to 2 are looked through, and the completions
    // at 1 and 2 are found.
    const int firstLap = loops ? static_cast<int>(std::max(0.0, from) / length) : 0;
    const int lastLap = loops ? static_cast<int>(to / length) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        const auto happensNow = [&](double time) { return lap * length + time > from && lap * length + time <= to; };
        for (const Animation::Event& event : animation.events)
            if (happensNow(event.time))
                notices.push_back({entry, &event});
        if (happensNow(length))
            notices.push_back({entry});
    }
}

void Tracks::Apply(Pose& pose) const
{
    for (const Track& track : _tracks)
        if (track.current)
            ApplyEntry(*track.current, pose);
}

void Tracks::ApplyEntry(const TrackEntry& entry, Pose& pose) const
{
    const Animation& animation = entry._animation;
    const double length = animation.length;
    const auto time = static_cast<float>(entry._loop && length > 0 ? std::fmod(entry._seconds, length)
                                                                   : std::min(entry._seconds, length));
    // Also takes the entries with no mix time, so the division below never meets a zero.
    if (entry._seconds >= *entry._mix)
        return animation.Apply(time, _data.setup, pose);

    // Both sides of a fade stand on the lower tracks, so whatever only one of them moves eases in or out.
    Pose target = pose;
    animation.Apply(time, _data.setup, target);
    if (entry._previous)
        ApplyEntry(*entry._previous, pose);
    pose.BlendTo(target, Eased(Ease::InOutSine, entry.Seconds() / *entry._mix));
}
