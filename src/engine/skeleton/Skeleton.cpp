/*
 * Plays animations on a rig and draws the result. The state is made on first need from the data
 * and the initial skin and animation, and Restart drops it. Changes to the tracks only mark the
 * pose as out of date; whoever next looks at a bone or slot has it worked out again. Skins and
 * tints are looked up on top of the pose, so changing them needs no new one. OnAnimate moves the
 * tracks on and then tells the listeners, who may change or destroy the skeleton.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/base/Time.h"
#include "engine/content/Fields.h"
#include "engine/render/Painter.h"
#include "engine/skeleton/Tracks.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace {

using Attachment = SkeletonData::Attachment;

// Throws for an unknown name; callers that put up with one use IndexOfName directly, as TintSlot
// does.
template <typename Named>
int Require(const std::vector<Named>& list, std::string_view name, std::string_view kind)
{
    const auto index = IndexOfName(list, name);
    if (!index)
        throw std::invalid_argument(fmt::format("the skeleton has no {} \"{}\"", kind, name));
    return *index;
}

} // namespace

// Belongs to one rig: the outfit and the tints hold pointers into it, so new data needs a new
// state. `data` is declared before `tracks` because the tracks are built from it.
struct Skeleton::State {
    explicit State(Asset<SkeletonData> rig) : data(std::move(rig)), tracks(*data), slotTints(data->slots.size())
    {
        Wear({});
    }

    const Animation& AnimationNamed(std::string_view name) const
    {
        return data->animations[Require(data->animations, name, "animation")];
    }

    void Wear(const std::vector<std::string>& skins)
    {
        std::vector<std::vector<const Attachment*>> outfit;
        // Starts as null for each attachment name, so a name that no worn skin fills shows
        // nothing.
        for (const auto& slot : data->slots)
            outfit.emplace_back(slot.attachments.size());
        const auto putOn = [&](std::string_view skin) {
            for (const Attachment& attachment : data->skins[Require(data->skins, skin, "skin")].attachments)
                outfit[attachment.slot][attachment.index] = &attachment;
        };
        // The default skin goes on first and later skins cover earlier ones, but only where they
        // have an attachment of their own.
        putOn(SkeletonData::DEFAULT);
        for (const std::string& skin : skins)
            if (skin != SkeletonData::DEFAULT)
                putOn(skin);
        // Replaced only at the end, so an unknown skin throws and leaves the old outfit on.
        worn = std::move(outfit);
    }

    // The pose is worked out only when it is looked at, so it is right whenever that is.
    Tracks& ChangeTracks()
    {
        posed = false;
        return tracks;
    }

    void RefreshPose()
    {
        if (std::exchange(posed, true))
            return;
        // Starts over from the setup pose, so that nothing lingers from an animation that no
        // longer plays.
        pose = data->setup;
        tracks.Apply(pose);
        boneToRoot.resize(pose.bones.size());
        for (std::size_t i = 0; i < pose.bones.size(); ++i) {
            // A parent must come before its children in the rig, or its matrix would still be the
            // one from the last pose.
            const int parent = data->bones[i].parent;
            boneToRoot[i] = (parent < 0 ? Affine() : boneToRoot[parent]) * pose.bones[i].ToParent();
        }
    }

    // Null both for a hidden slot and for a name that the worn skins do not fill.
    const Attachment* AttachmentIn(int slot)
    {
        RefreshPose();
        const int shown = pose.slots[slot].attachment;
        return shown == SlotLook::HIDDEN ? nullptr : worn[slot][shown];
    }

    Color ColorOf(int slot)
    {
        // An attachment's own tint takes the place of the slot's tint, and the two are not
        // multiplied. The lookup also refreshes the pose that the next line reads.
        const auto own = attachmentTints.find(AttachmentIn(slot));
        return pose.slots[slot].color * (own == attachmentTints.end() ? slotTints[slot] : own->second);
    }

    Asset<SkeletonData> data;
    Tracks tracks;
    // By slot, then by attachment name.
    std::vector<std::vector<const Attachment*>> worn;
    std::vector<Color> slotTints;
    std::map<const Attachment*, Color> attachmentTints;

    bool posed = false;
    Pose pose;
    std::vector<Affine> boneToRoot;
};

// Throws without data, so methods that call it first may then use `_data` unchecked.
Skeleton::State& Skeleton::GetState() const
{
    if (!_state) {
        if (!_data)
            throw std::logic_error("the skeleton has no data");
        _state = std::make_shared<State>(_data);
        if (!_initialSkin.empty())
            _state->Wear({_initialSkin});
        if (!_initialAnimation.empty())
            _state->tracks.Play(0, _state->AnimationNamed(_initialAnimation), _initialLoop, {});
    }
    return *_state;
}

void Skeleton::SetData(Asset<SkeletonData> data)
{
    _data = std::move(data);
    Restart();
}

// Skins, tints and mixes set so far go with the state; the next use begins again with the initial
// skin and animation.
void Skeleton::Restart()
{
    if (_state)
        _state->tracks.Clear();
    _state.reset();
}

// Simply false without data, and asking does not create the state.
bool Skeleton::HasAnimation(std::string_view name) const
{
    return _data && IndexOfName(_data->animations, name);
}

bool Skeleton::HasSkin(std::string_view name) const
{
    return _data && IndexOfName(_data->skins, name);
}

void Skeleton::SetSkins(const std::vector<std::string>& names)
{
    GetState().Wear(names);
}

TrackEntry& Skeleton::Play(int track, std::string_view animation, bool loop)
{
    return GetState().ChangeTracks().Play(track, GetState().AnimationNamed(animation), loop, {});
}

// The empty animation is the one that the rig holds under the default name; without it this
// throws.
TrackEntry& Skeleton::PlayEmpty(int track, float mixSeconds)
{
    return GetState().ChangeTracks().Play(track, GetState().AnimationNamed(SkeletonData::DEFAULT), false, mixSeconds);
}

TrackEntry& Skeleton::Queue(int track, std::string_view animation, bool loop, float delay)
{
    return GetState().ChangeTracks().Queue(track, GetState().AnimationNamed(animation), loop, {}, delay);
}

TrackEntry& Skeleton::QueueEmpty(int track, float mixSeconds, float delay)
{
    const Animation& empty = GetState().AnimationNamed(SkeletonData::DEFAULT);
    return GetState().ChangeTracks().Queue(track, empty, false, mixSeconds, delay);
}

Ref<TrackEntry> Skeleton::Current(int track) const
{
    return GetState().tracks.Current(track);
}

void Skeleton::ClearTracks()
{
    GetState().ChangeTracks().Clear();
}

void Skeleton::ReturnToSetupPose()
{
    ClearTracks();
    ResetSlotTints();
}

void Skeleton::SetDefaultMix(float seconds)
{
    GetState().tracks.SetDefaultMix(seconds);
}

void Skeleton::SetMix(std::string from, std::string to, float seconds)
{
    GetState().tracks.SetMix({std::move(from), std::move(to), seconds});
}

void Skeleton::TintSlot(std::string_view slot, Color color)
{
    State& state = GetState();
    if (const auto index = IndexOfName(_data->slots, slot))
        state.slotTints[*index] = color;
}

// Tints by the attachment's address, so one of the same name in another skin keeps its colour.
// Unknown names are ignored.
void Skeleton::TintAttachment(std::string_view skin, std::string_view slot, std::string_view attachment, Color color)
{
    State& state = GetState();
    const auto skinIndex = IndexOfName(_data->skins, skin);
    if (!skinIndex)
        return;
    for (const Attachment& candidate : _data->skins[*skinIndex].attachments) {
        const SkeletonData::Slot& place = _data->slots[candidate.slot];
        if (place.name == slot && place.attachments[candidate.index] == attachment)
            state.attachmentTints[&candidate] = color;
    }
}

// Tints given by TintAttachment stay.
void Skeleton::ResetSlotTints()
{
    std::ranges::fill(GetState().slotTints, Color::White());
}

Affine Skeleton::BoneToWorld(std::string_view bone) const
{
    State& state = GetState();
    state.RefreshPose();
    Affine toNode = state.boneToRoot[Require(_data->bones, bone, "bone")];
    // Only the origin is a length in design pixels; the axes are ratios and stay. With a pixel
    // size of 0.01, a bone 100 pixels out ends up 1 unit out.
    toNode.origin *= PixelSize();
    return GetNode().ToWorld() * toNode;
}

std::string Skeleton::ShownSprite(std::string_view slot) const
{
    State& state = GetState();
    const Attachment* attachment = state.AttachmentIn(Require(_data->slots, slot, "slot"));
    return attachment ? attachment->sprite->Path() : std::string();
}

Color Skeleton::ShownColor(std::string_view slot) const
{
    State& state = GetState();
    return state.ColorOf(Require(_data->slots, slot, "slot")) * GetColor();
}

void Skeleton::Draw(Painter& painter)
{
    // A skeleton without data draws nothing, where GetState would throw.
    if (!_data)
        return;
    State& state = GetState();
    for (int i = 0; i < std::ssize(_data->slots); ++i) {
        const Attachment* attachment = state.AttachmentIn(i);
        const Color color = state.ColorOf(i) * GetColor();
        if (!attachment || color.a <= 0)
            continue;
        const SkeletonData::Slot& slot = _data->slots[i];
        // AttachmentIn has refreshed the pose above, so the bone matrices are current.
        Affine toNode = state.boneToRoot[slot.bone] * attachment->toBone;
        toNode.origin *= painter.PixelSize();
        painter.SetTransform(toNode);
        // A slot's own order wins over the component's.
        painter.SetOrder(slot.order.value_or(Order()));
        painter.Draw(*attachment->sprite, color);
    }
}

// GetState reads the skin, animation and loop when it makes a state, so it does not apply later
// changes to a running one.
void Skeleton::Describe(Fields& fields)
{
    Tinted::Describe(fields);
    fields("data", _data)("skin", _initialSkin)("animation", _initialAnimation)("loop", _initialLoop);
    fields("timeScale", _timeScale)("realTime", _realTime);
}

void Skeleton::OnAnimate()
{
    if (!_data)
        return;
    const float delta = _realTime ? Time::RealDelta() : Time::Delta();
    // A negative time scale counts as 0. The notices are collected first and told afterwards, so
    // listeners may change the tracks without disturbing the advance.
    const auto notices = GetState().ChangeTracks().Advance(delta * std::max(0.0f, _timeScale));

    // The notices point into the rig, which a listener may swap.
    const Asset<SkeletonData> held = _data;
    for (const Tracks::Notice& notice : notices) {
        // An earlier listener may have destroyed this component, so this is asked anew for each
        // notice.
        if (!IsAlive())
            return;
        if (notice.IsStale())
            continue;
        if (notice.event) {
            eventRaised.Emit(notice.event->name);
        } else {
            notice.entry->completed.Emit();
            // The entry's listeners have just run and may have destroyed the skeleton, whose own
            // signal must then not be touched.
            if (IsAlive())
                completed.Emit();
        }
    }
}
