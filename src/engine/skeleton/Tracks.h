#pragma once

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

// The animations that one skeleton plays: numbered tracks, higher over lower, each with its queue.
// It keeps time and makes poses; what happens on the way is handed back for the skeleton to announce.
class Tracks {
public:
    // An event of an entry or, without one, its completion.
    struct Notice {
        std::shared_ptr<TrackEntry> entry;
        const Animation::Event* event = nullptr;

        bool IsStale() const;
    };

    explicit Tracks(const SkeletonData& data);

    // Without a `mix`, the pair's or the default time applies.
    TrackEntry& Play(int track, const Animation& animation, bool loop, std::optional<float> mix);
    TrackEntry& Queue(int track, const Animation& animation, bool loop, std::optional<float> mix, float delay);
    TrackEntry* Current(int track) const;
    void Clear(int track);
    void Clear();

    void SetDefaultMix(float seconds) { _defaultMix = seconds; }
    void SetMix(SkeletonData::Mix mix) { _mixes.push_back(std::move(mix)); }

    std::vector<Notice> Advance(float seconds);
    void Apply(Pose& pose) const;

private:
    using Entry = std::shared_ptr<TrackEntry>;

    struct Track {
        Entry current;
        std::vector<Entry> queue;
    };

    Track& At(int track);
    void Begin(Track& track, Entry entry);
    float MixBetween(const Animation& from, const Animation& to) const;
    void AdvanceTrack(Track& track, double seconds, std::vector<Notice>& notices);
    void AdvanceEntry(const Entry& entry, double seconds, std::vector<Notice>& notices) const;
    static double TimeUntil(const TrackEntry& next, const TrackEntry& current);
    void ApplyEntry(const TrackEntry& entry, Pose& pose) const;

    const SkeletonData& _data;
    std::vector<Track> _tracks;
    float _defaultMix;
    std::vector<SkeletonData::Mix> _mixes;
    // Whether any animation has been on show since the last clearing.
    bool _moving = false;
};
