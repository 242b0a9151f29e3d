/*
 * Runs the instant noodle dish as a chain of steps. BeginStep sets up the current step, and the
 * first four steps end in NextStep, called when an animation, a delay or a slide is over; in Sauce
 * and Topping the player picks, and ShowPick shows the choice. Lists of skins and animations are
 * split into three groups, put in the order pot, noodles, bowl, and handed to the skeleton with
 * the same index. The kitchen and the wall are two backgrounds side by side, and _screenSizeX,
 * worked out in MultiScreen, is the distance they slide.
 */
#include "minigames/spicynoodle/SpicyNoodleController.h"

#include "core/character/SkeletonAnimController.h"
#include "core/foundation/SkeletonNames.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/base/OptionBar.h"
#include "minigames/base/TapTool.h"
#include "ui/flow/UIManager.h"
#include "ui/guides/TapGuide.h"

#include <algorithm>
#include <array>
#include <exception>

namespace GamePlay {

namespace {

constexpr float TABLE_Y = -6.53f;

// Where the hand points from each tool's own place.
constexpr Vec2 HAND_ON_PACK{1.1f, -0.9f};
constexpr Vec2 HAND_ON_KNOB{0.5f, -0.5f};
constexpr Vec2 HAND_ON_NOODLES{0.5f, -2};

constexpr float PACK_FADE_SECONDS = 0.35f;
constexpr float KNOB_ON_DEGREES = -90;
constexpr float KNOB_SECONDS = 0.25f;
// The knob stays turned while the block softens.
constexpr float KNOB_HELD_SECONDS = 3.05f;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr Vec2 TOPPING_POS{-0.17f, 0.83f};

// Read with the same index as InOrder's array and Skeleton(), so the three must keep one order;
// otherwise a name is logged under the wrong skeleton.
constexpr const char* LOG_NAMES[] = {"POT", "NOODLE", "BOW"};

// The groups of the pot, the noodles and the bowl, in that order.
template <typename Groups>
auto InOrder(Groups groups)
{
    // The argument is this function's own copy and the bindings refer to it, so moving the groups
    // out takes nothing from the caller.
    auto& [pot, noodles, bowl] = groups;
    return std::array{std::move(pot), std::move(noodles), std::move(bowl)};
}

} // namespace

// Taps matter only in the three steps that wait for a tool; in Cooking, Sauce and Topping the
// switch does nothing. The pack vanishes at once, but its step lasts until the second animation in
// the table reports its end.
void SpicyNoodleController::OnTapTool()
{
    switch (Step()) {
        case Pack:
            SettleTool(_noodlePack->GetNode());
            _noodlePack->SetNodeActive(false);
            return PlayAnims({StepData().anims.at(1)}, {this, &SpicyNoodleController::NextStep});
        case Knob: return TurnKnob();
        case Noodles: return LiftNoodles();
    }
}

void SpicyNoodleController::TurnOffSkins(const std::vector<std::string>& skins) const
{
    ForEachSkinGroup(skins, "Off", [](SkeletonAnimController& skeleton, const auto&) { skeleton.OnTurnOffSkin(); });
}

void SpicyNoodleController::TurnOnSkins(const std::vector<std::string>& skins) const
{
    ForEachSkinGroup(skins, "On",
                     [](SkeletonAnimController& skeleton, const auto& group) { skeleton.OnTurnOnSkin(group); });
}

// TurnOffSkins and TurnOnSkins differ only in the word logged and the call passed as `use`. A
// skeleton with no names in the list is skipped, so a list for the bowl alone leaves the pot and
// the noodles as they are.
template <typename Use>
void SpicyNoodleController::ForEachSkinGroup(const std::vector<std::string>& skins, std::string_view onOrOff,
                                             const Use& use) const
{
    if (skins.empty())
        return;
    const auto groups = InOrder(Extensions::StandardizedSkin(skins));
    for (int i = 0; i < 3; ++i) {
        if (groups[i].empty())
            continue;
        for (const std::string& name : groups[i])
            Log::Info("{} => Turn {} Skin: {}", LOG_NAMES[i], onOrOff, name);
        use(Skeleton(i), groups[i]);
    }
}

void SpicyNoodleController::StopAmims(const std::vector<SkeletonAnimData>& anims) const
{
    if (anims.empty())
        return;
    const auto groups = InOrder(Extensions::StandardizedAnim(anims));
    for (int i = 0; i < 3; ++i)
        if (!groups[i].empty())
            Skeleton(i).OnStopAnims(groups[i]);
}

void SpicyNoodleController::PlayAnims(const std::vector<SkeletonAnimData>& anims, const Action& completedAct) const
{
    if (anims.empty()) {
        if (completedAct)
            completedAct();
        return;
    }
    const auto groups = InOrder(Extensions::StandardizedAnim(anims));
    // A local copy that the loop can empty. With groups for the noodles and the bowl only, the
    // noodles' skeleton takes the callback and the bowl's gets an empty one, so one call can't
    // move the dish on twice.
    Action act = completedAct;
    try {
        for (int i = 0; i < 3; ++i) {
            if (groups[i].empty())
                continue;
            for (const auto& [isLoop, name] : groups[i])
                Log::Info("{} => Play Anim: {} is loop = {}", LOG_NAMES[i], name, isLoop ? "True" : "False");
            // Only the first of them says when the whole is done.
            Skeleton(i).OnPlayAnims(groups[i], std::exchange(act, {}));
        }
    } catch (const std::exception& error) {
        Log::Info("The noodles' animations: {}", error.what());
    }
}

SkeletonAnimController& SpicyNoodleController::Skeleton(int index) const
{
    // The array is a temporary, but the reference returned is to the skeleton itself. An index
    // outside 0 to 2 makes at() throw.
    return *std::array{_pot, _noodle, _bow}.at(index);
}

void SpicyNoodleController::StartDelayAction(float time, Action act)
{
    After(time, std::move(act));
}

void SpicyNoodleController::Describe(Fields& fields)
{
    BaseGamePlay::Describe(fields);
    fields("pot", _pot)("noodle", _noodle)("bow", _bow)("noodlePack", _noodlePack)("knob", _knob);
    fields("bowOutside", _bowOutside)("wallBg", _wallBg)("table", _table)("topping", _topping);
    fields("kitchenMask", _kitchenMask)("wallMask", _wallMask)("potMask", _potMask);
    fields("kitchen", _kitchen)("wall", _wall);
}

void SpicyNoodleController::MultiScreen()
{
    const float scale = DISH_SCALE / Ui().NarrowFit();
    for (Node* node : {gameplay.Get(), &_pot->GetNode(), &_bow->GetNode()})
        node->SetScale(scale);

    // Height and width ratios are multiplied, so a screen that differs in either one changes g. A
    // background 10.8 units wide at g = 1 becomes 12.96 units at g = 1.2, and the masks stretch
    // sideways by the same factor.
    const float g = (Ui().UI_Height / UIManager::true_hei) * (Ui().UI_Width / UIManager::true_wid);
    for (const Ref<Node>& mask : {_kitchenMask, _wallMask, _potMask})
        mask->SetScale({g, 1});
    _screenSizeX = g * UIManager::true_wid / PIXELS_PER_UNIT;

    _table->GetNode().SetPosition({0, TABLE_Y * scale});
    // Both axes are set first because FitTableToScreen takes the y scale as the table's true scale
    // and works out x from it.
    _table->GetNode().SetScale(scale);
    FitTableToScreen();
}

void SpicyNoodleController::FitTableToScreen()
{
    // Wider than 9:16 the table would end short of the screen's sides; it is drawn wider there, not taller.
    const Asset<Sprite>& sprite = _table->GetSprite();
    // With no picture there is no width to fit. SetUpPack calls this again after it loads the
    // table's picture, since a new picture may have another width.
    if (!sprite)
        return;
    Node& table = _table->GetNode();
    const float width = sprite->Size().x / PIXELS_PER_UNIT;
    // For a picture 10.8 units wide, a screen of 12.96 and a y scale of 1, x becomes 1.2. On a
    // narrower screen the larger value is y, and the table keeps its proportions.
    table.SetScale({std::max(table.Scale().y, _screenSizeX / width), table.Scale().y});
}

void SpicyNoodleController::Prepare()
{
    _pot->SetNodeActive(true);
    // The noodles are on show from the start but become a tool only in SetUpNoodles.
    TapTool::SetReady(_noodle->GetNode(), false);
    _noodle->SetNodeActive(true);
    _bow->SetNodeActive(true);
    for (const Ref<SpriteRenderer>& part : {_noodlePack, _topping, _bowOutside})
        part->SetNodeActive(false);
}

void SpicyNoodleController::BeginStep()
{
    switch (Step()) {
        case Pack: return SetUpPack();
        case Knob: return SetUpKnob();
        case Noodles: return SetUpNoodles();
        case Cooking: return Cook();
        case Sauce:
        case Topping: return OfferOptions();
        // A step number beyond the enum, such as 7 after Topping's 6, ends the dish.
        default: CoverAndSlideBarAway(); return FinishMaskedDish(false);
    }
}

void SpicyNoodleController::ShowPick(const BaseOptionFullData& pick)
{
    if (Step() == Sauce)
        ChangeSauce(pick.data.skin);
    else if (Step() == Topping)
        AddTopping(pick.data.image);
}

void SpicyNoodleController::SetUpPack()
{
    itemsRect->PutAway();
    // The knob can be seen during the Pack step but is made ready only in SetUpKnob.
    TapTool::SetReady(_knob->GetNode(), false);
    _knob->SetColor(Color::White());
    _knob->SetNodeActive(true);
    _wallBg->SetSprite(Content::Load<Sprite>("Background/Wall/1"));
    _table->SetSprite(Content::Load<Sprite>("Background/Table/1"));
    FitTableToScreen();
    _kitchen->SetPosition(Vec2(0));
    // The wall waits one background's width to the right, which is the distance ServeNoodles
    // brings it back.
    _wall->SetPosition({_screenSizeX, 0});
    PlayAnims({StepData().anims.at(0)}, {this, &SpicyNoodleController::OfferPack});
}

void SpicyNoodleController::OfferPack()
{
    // A fade still running would go on changing the alpha set on the next line, so it is stopped
    // first.
    _noodlePack->KillTweens();
    _noodlePack->SetAlpha(0);
    _noodlePack->SetNodeActive(true);
    _noodlePack->TweenAlpha(1, PACK_FADE_SECONDS, Ease::InOutSine);
    tapGuide->ShowByWorldPos(_noodlePack->GetNode().WorldPosition() + HAND_ON_PACK);
}

void SpicyNoodleController::SetUpKnob()
{
    TapTool::SetReady(_knob->GetNode(), true);
    tapGuide->ShowByWorldPos(_knob->GetNode().WorldPosition() + HAND_ON_KNOB);
}

void SpicyNoodleController::SetUpNoodles()
{
    TapTool::SetReady(_noodle->GetNode(), true);
    tapGuide->ShowByWorldPos(_noodle->GetNode().WorldPosition() + HAND_ON_NOODLES);
}

void SpicyNoodleController::Cook()
{
    _noodle->SetNodeActive(false);
    PlayAnims(StepData().anims, {this, &SpicyNoodleController::NextStep});
}

void SpicyNoodleController::TurnKnob()
{
    Node& knob = _knob->GetNode();
    SettleTool(knob);
    knob.TweenRotation(KNOB_ON_DEGREES, KNOB_SECONDS, Ease::OutQuad);
    // No callback here: the delay below ends the step, however long these animations are. It
    // counts from the tap, so the 0.25 seconds of turning are part of the 3.05.
    PlayAnims(StepData().anims);
    StartDelayAction(KNOB_HELD_SECONDS, {this, [this] {
                                             // The knob turns back while the next step is already
                                             // being set up.
                                             _knob->GetNode().TweenRotation(0, KNOB_SECONDS, Ease::OutQuad);
                                             NextStep();
                                         }});
}

void SpicyNoodleController::LiftNoodles()
{
    SettleTool(_noodle->GetNode());
    PlayAnims({StepData().anims.at(0)}, {this, &SpicyNoodleController::ServeNoodles});
}

void SpicyNoodleController::ServeNoodles()
{
    _kitchen->TweenX(-_screenSizeX, SLIDE_SECONDS, Ease::InOutSine);
    PlayAnims({StepData().anims.at(1)});
    // Both backgrounds move the same distance with the same time and ease, so their edges stay
    // together: halfway, the kitchen is at minus half a width and the wall at plus half. Only the
    // wall's slide ends the step, not the animation started above.
    _wall->TweenX(0, SLIDE_SECONDS, Ease::InOutSine).OnComplete(this, &SpicyNoodleController::NextStep);
}

// Undoes the last pick before showing the new one. Going from one sauce to another, the old skin
// goes off, the old animations stop and the three skeletons are cleared, and only then does the
// new skin go on. currentSkin and currentAnims record what the next pick has to undo; while they
// are empty, there is nothing to undo.
void SpicyNoodleController::ChangeSauce(const std::string& skin)
{
    if (!currentSkin.empty())
        TurnOffSkins({currentSkin});
    if (!currentAnims.empty()) {
        StopAmims(currentAnims);
        for (const Ref<SkeletonAnimController>& skeleton : {_pot, _noodle, _bow})
            skeleton->ClearState();
    }
    TurnOnSkins({skin});
    currentSkin = skin;
    currentAnims = StepData().anims;
    PlayAnims(currentAnims, ShowConfirmBtn());
}

void SpicyNoodleController::AddTopping(const Asset<Sprite>& image)
{
    _bowOutside->SetNodeActive(true);
    DropIn(*_topping, image, TOPPING_POS);
}

} // namespace GamePlay
