/*
 * Plays animations on a skeleton and ties skins, colours, sounds and effects to it. The list of
 * animation names mirrors the skeleton's tracks, its index being the track number, so both have to
 * change together. The skeleton's signals, connected in OnCreate, run the kept completion action
 * and play event sounds. Recolouring attachments works through the skins currently worn, so skins
 * go on first.
 */
#include "core/character/SkeletonAnimController.h"

#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/render/Particles.h"
#include "engine/skeleton/Skeleton.h"

namespace GamePlay {

namespace {

constexpr std::string_view STOPPED = "default";
constexpr int TEA_LAYERS = 3;

} // namespace

void SkeletonAnimController::OnTurnOnSkin(const std::vector<std::string>& skins)
{
    _combinedSkins.TurnOn(GetSkeleton(), skins);
}

void SkeletonAnimController::OnTurnOffSkin()
{
    _combinedSkins.Clear(GetSkeleton());
}

// Each animation takes the track after the last one in the list. With two in the list, the next
// goes on track 2, even if one of the two has been stopped. The list grows until StopAllAnims
// empties it.
void SkeletonAnimController::OnPlayAnims(const std::vector<SkeletonAnimData>& anims, const Action& completedAct)
{
    // An action still waiting from an earlier call is dropped. The new one is kept only if some
    // playable animation does not loop; otherwise it never runs.
    _keptCompletedAct = {};
    for (const auto& [isLoop, name] : anims) {
        if (!GetSkeleton().HasAnimation(name)) {
            Log::Error("{} cant play. The skeleton has no such animation", name);
            // A missing animation takes no track, so the list stays in step with the skeleton.
            continue;
        }
        GetSkeleton().Play(static_cast<int>(_combinedAnimations.size()), name, isLoop);
        _combinedAnimations.push_back(name);
        if (!isLoop)
            _keptCompletedAct = completedAct;
    }
}

void SkeletonAnimController::OnStopAnims(const std::vector<SkeletonAnimData>& anims)
{
    for (const SkeletonAnimData& anim : anims)
        OnStopAnim(anim.name);
}

void SkeletonAnimController::OnStopAnim(std::string_view anim)
{
    // From a name with colons only the part between the first and second is used: "a:b:c" and
    // "a:b" both become "b".
    if (const std::size_t colon = anim.find(':'); colon != std::string_view::npos) {
        anim.remove_prefix(colon + 1);
        anim = anim.substr(0, anim.find(':'));
        Log::Info("_________________Stop anim: {}", anim);
    }
    // The search goes on after a match, so every track playing this animation is stopped.
    for (int track = 0; track < std::ssize(_combinedAnimations); ++track) {
        if (_combinedAnimations[track] != anim)
            continue;
        Log::Info("StopAnim: {}", anim);
        // The entry is overwritten, not erased: erasing would shift the later names away from
        // their track numbers.
        _combinedAnimations[track] = STOPPED;
        GetSkeleton().Play(track, STOPPED);
    }
}

void SkeletonAnimController::StopAllAnims()
{
    // Numbering starts again at track 0, which is why the skeleton's own tracks are cleared below
    // as well.
    _combinedAnimations.clear();
    // Its animation will never complete now, and the next one's completion is not its own.
    _keptCompletedAct = {};
    ClearState();
    Log::Info("Stop all anims");
}

// Leaves the list of names alone, so animations played after this still take higher tracks.
// StopAllAnims empties the list too.
void SkeletonAnimController::ClearState()
{
    GetSkeleton().ClearTracks();
    GetSkeleton().ReturnToSetupPose();
}

void SkeletonAnimController::SetTimeScale(float value)
{
    GetSkeleton().SetTimeScale(value);
}

void SkeletonAnimController::MixAnim(std::string anim1, std::string anim2, float duration)
{
    GetSkeleton().SetMix(std::move(anim1), std::move(anim2), duration);
}

void SkeletonAnimController::SetAttachmentsToSetupPose()
{
    GetSkeleton().ReturnToSetupPose();
}

void SkeletonAnimController::ChangeColorItem(std::string_view slotName, Color color)
{
    GetSkeleton().TintSlot(slotName, color);
    ChangeColorAttachment(slotName, color);
}

void SkeletonAnimController::ChangeColorAttachment(std::string_view slotName, Color color)
{
    // The slot name doubles as the attachment name. Skins that are not worn are not tinted, and
    // with none worn this does nothing.
    for (const std::string& skin : _combinedSkins.Names())
        GetSkeleton().TintAttachment(skin, slotName, slotName, color);
}

void SkeletonAnimController::ChangeTeaColor(Color baseColor, Color lineColor)
{
    // Clears the tints of all slots, not just the tea's, so other slot colours have to be set
    // after this.
    GetSkeleton().ResetSlotTints();
    for (int layer = 1; layer <= TEA_LAYERS; ++layer) {
        // The number is padded to two digits: layer 1 colours "Tea_01" and "Tea_LA_01", and the
        // last layer "Tea_03" and "Tea_LA_03".
        ChangeColorItem(fmt::format("Tea_{:02}", layer), baseColor);
        ChangeColorItem(fmt::format("Tea_LA_{:02}", layer), lineColor);
    }
}

void SkeletonAnimController::ShowPettingVfx(bool isLoop, float duration)
{
    for (const Ref<Particles>& particles : _particlesSystem) {
        // Loop and duration are changed while the node is off, and Play comes once it is active
        // again.
        particles->SetNodeActive(false);
        particles->loop = isLoop;
        particles->duration = duration;
        particles->SetNodeActive(true);
        particles->Play();
    }
}

void SkeletonAnimController::ShowFireFlyVfx()
{
    // Positions are read once, now; way points that move later do not bend the flight.
    std::vector<Vec2> path;
    for (const Ref<Node>& wayPoint : _effectWholeBodyWayPointsTf)
        path.push_back(wayPoint->WorldPosition());

    _fireFlyEffect->SetActive(false);
    // Ends a flight still under way, which would otherwise pull the effect along its old path.
    _fireFlyEffect->KillTweens();
    // Needs at least one way point, as at() throws on an empty path. It also has to come before
    // the path is moved into the tween.
    _fireFlyEffect->SetWorldPosition(path.at(0));
    _fireFlyEffect->SetActive(true);
    _fireFlyEffect->TweenWorldPath(std::move(path), _fireFlyEffectDuration, Ease::Linear);
}

void SkeletonAnimController::Describe(Fields& fields)
{
    fields("id", id)("skeletonAnimation", _skeletonAnimation)("particlesSystem", _particlesSystem);
    fields("fireFlyEffect", _fireFlyEffect)("fireFlyEffectDuration", _fireFlyEffectDuration);
    fields("effectWholeBodyWayPointsTf", _effectWholeBodyWayPointsTf);
}

void SkeletonAnimController::OnCreate()
{
    // The completion signal carries no track, so RunCompletedAct cannot tell which animation
    // ended.
    GetSkeleton().completed.Connect(this, &SkeletonAnimController::RunCompletedAct);
    GetSkeleton().eventRaised.Connect(this, &SkeletonAnimController::PlayEventSound);
    if (_fireFlyEffect)
        _fireFlyEffect->SetActive(false);
}

void SkeletonAnimController::RunCompletedAct()
{
    // Taken out first: the action may well keep the next one.
    if (const Action act = std::exchange(_keptCompletedAct, {})) {
        Log::Info("Run completed action!!!");
        act();
    }
}

void SkeletonAnimController::PlayEventSound(const std::string& event)
{
    Log::Info("{}", event);
    // "Eat" is varied by a random number, giving a name such as "Eat_1". Other events are
    // themselves the name of the sound.
    Sounds().PlaySound(event == "Eat" ? fmt::format("Eat_{}", Random::Int(1, 3)) : event);
}

} // namespace GamePlay
