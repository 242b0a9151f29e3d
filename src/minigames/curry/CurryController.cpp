#include "minigames/curry/CurryController.h"

#include "core/character/SkeletonAnimController.h"
#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/base/OptionBar.h"
#include "minigames/base/TapTool.h"
#include "ui/effects/ZoomEffects.h"
#include "ui/flow/UIManager.h"
#include "ui/guides/TapGuide.h"

namespace GamePlay {

namespace {

constexpr float POT_Y = 0.6f;
constexpr float POT_PULSE = 1.05f;
constexpr float POT_GROW_SECONDS = 0.5f;
constexpr float POT_SHRINK_SECONDS = 0.35f;
constexpr Vec2 HAND_ON_POT{2, -2};
constexpr Vec2 TOPPING_POS{1.18f, 0.44f};

constexpr const char* TOOLS = "curryTools";
constexpr const char* POT = "curryPot";

} // namespace

void CurryController::OnTapTool()
{
    if (Step() != Pot || !Ui().anim)
        return;
    Node& skeleton = Ui().anim->GetNode();
    if (const Ref<AutoZoomUI> pulse = skeleton.Get<AutoZoomUI>())
        pulse->SetEnabled(false);
    // Served larger than it simmered, whatever the screen.
    SettleTool(skeleton, 1 / Ui().ScaleUiValue());
    // The simmering loops, and its loop's end must not pass for the serving's.
    Ui().props.StopAmims({StepData().anims.at(0)});
    PlayStepAnim(1, {this, &CurryController::NextStep});
}

void CurryController::Describe(Fields& fields)
{
    BaseGamePlay::Describe(fields);
    fields("topping", _topping);
}

void CurryController::Prepare()
{
    _topping->SetNodeActive(false);
    FollowPot();
}

void CurryController::BeginStep()
{
    if (IsPastLastStep()) {
        CoverAndSlideBarAway();
        CaptureAtKitchenSize();
    } else if (Step() == Pot) {
        ShowPot();
    } else {
        OfferOptions();
    }
}

void CurryController::ShowPick(const BaseOptionFullData& pick)
{
    if (Step() == Sauce)
        PlaySkin(pick.data.skin);
    else {
        FollowPot();
        DropIn(*_topping, pick.data.image, TOPPING_POS);
    }
}

void CurryController::FollowPot()
{
    // The topping keeps the place and size on the sauce that it has on a 9:16 screen, however the pot was grown for
    // this one (it grows more on wider screens than the kitchen does).
    Node& holder = *_topping->GetNode().Parent();
    if (!Ui().anim || &holder == gameplay.Get()) {
        holder.SetPosition(Vec2(0));
        holder.SetScale(1);
        return;
    }
    const Node& pot = Ui().anim->GetNode();
    const float s = pot.Scale().x;
    const float g = gameplay->Scale().x;
    holder.SetScale(s * DISH_SCALE / g);
    holder.SetPosition((pot.Position() - s * Vec2(0, POT_Y)) / g);
}

void CurryController::CaptureAtKitchenSize()
{
    if (!Ui().anim)
        return FinishMaskedDish(true);
    // Taken at its served size on a 9:16 screen whatever this one is, so that the picture fits its plate on the
    // eating table.
    Node& pot = Ui().anim->GetNode();
    const Vec2 scale = pot.Scale(), position = pot.Position();
    FitTo(DISH_SCALE * Ui().NarrowFit());
    pot.SetScale(1);
    pot.SetPosition({0, POT_Y});
    FollowPot();
    FinishMaskedDish(true, 0, Posed::AtKitchenSize);
    MultiScreen();
    pot.SetScale(scale);
    pot.SetPosition(position);
    FollowPot();
}

void CurryController::ShowPot()
{
    itemsRect->PutAway();
    if (!Ui().anim)
        return;
    Node& skeleton = Ui().anim->GetNode();
    skeleton.SetPosition({0, POT_Y / Ui().NarrowFit()});
    Node& tools = FindTool(TOOLS);
    tools.SetActive(true);
    tools.Find(POT)->SetActive(true);
    TapTool::SetReady(*tools.Find(POT), true);

    const float s = skeleton.Scale().x;
    Ref<AutoZoomUI> pulse = skeleton.Get<AutoZoomUI>();
    if (!pulse)
        pulse = skeleton.Add<AutoZoomUI>();
    pulse->SetEnabled(false);
    pulse->minSize = Vec2(s);
    pulse->maxSize = Vec2(POT_PULSE * s);
    pulse->zoominDuration = POT_GROW_SECONDS;
    pulse->zoomoutDuration = POT_SHRINK_SECONDS;
    pulse->zoominEase = Ease::OutQuad;
    pulse->zoomoutEase = Ease::InQuad;
    pulse->SetEnabled(true);

    PlayStepAnim(0);
    tapGuide->ShowByWorldPos(skeleton.WorldPosition() + HAND_ON_POT);
}

} // namespace GamePlay
