#pragma once

#include "engine/content/Content.h"
#include "engine/render/Tinted.h"
#include "engine/skeleton/TrackEntry.h"

struct SkeletonData;

// Draws a rig, in the world or on a canvas, and plays its animations on numbered tracks, higher over lower.
// Each frame's pose is made afresh from the setup pose, so nothing outlasts the animation that did it.
class Skeleton : public Tinted {
public:
    // The rig and what it starts with. `Restart` drops all tracks, skins, tints and mix times, and starts so again.
    void SetData(Asset<SkeletonData> data);
    void SetInitialSkin(std::string name) { _initialSkin = std::move(name); }
    void Restart();

    bool HasAnimation(std::string_view name) const;
    bool HasSkin(std::string_view name) const;

    // Later skins lie over earlier ones, and all over "default". An unknown name throws and changes nothing.
    void SetSkins(const std::vector<std::string>& names);
    void SetSkin(const std::string& name) { SetSkins({name}); }

    // Replaces what the track plays and has queued. A finished animation holds its last pose.
    // An unknown name throws. The empty animation, also named "default", fades a track out.
    TrackEntry& Play(int track, std::string_view animation, bool loop = false);
    TrackEntry& PlayEmpty(int track, float mixSeconds);
    // Starts `delay` seconds after the entry before it began or, with no delay, when that one next completes.
    TrackEntry& Queue(int track, std::string_view animation, bool loop = false, float delay = 0);
    TrackEntry& QueueEmpty(int track, float mixSeconds, float delay = 0);
    Ref<TrackEntry> Current(int track) const;

    // At once, with no fade. The setup pose is also rid of the slots' tints.
    void ClearTracks();
    void ReturnToSetupPose();

    // How long one animation takes to fade into the next, and how fast they all run.
    void SetDefaultMix(float seconds);
    void SetMix(std::string from, std::string to, float seconds);
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    // Tints multiply the animated colours, on this skeleton alone; what does not exist is passed over.
    // An attachment's tint stands in for its slot's, and stays when the slots are reset.
    void TintSlot(std::string_view slot, Color color);
    void TintAttachment(std::string_view skin, std::string_view slot, std::string_view attachment, Color color);
    void ResetSlotTints();

    // The pose as it would be drawn now. An unknown name throws; a slot that shows nothing has no sprite.
    Affine BoneToWorld(std::string_view bone) const;
    std::string ShownSprite(std::string_view slot) const;
    Color ShownColor(std::string_view slot) const;

    // Every completion on any track, after the entry's own signal, and every event by its name.
    // Listeners may change the tracks or destroy the node.
    Signal<> completed;
    Signal<const std::string&> eventRaised;

    void Draw(Painter& painter) override;
    // Adds `data`, `skin`, `animation` (on track 0), `loop`, `timeScale`, `realTime`.
    void Describe(Fields& fields) override;

protected:
    void OnAnimate() override;

private:
    struct State;

    // Made on first use, which another component's OnCreate may be.
    State& GetState() const;

    Asset<SkeletonData> _data;
    std::string _initialSkin;
    std::string _initialAnimation;
    bool _initialLoop = true;
    float _timeScale = 1;
    bool _realTime = false;
    mutable std::shared_ptr<State> _state;
};
