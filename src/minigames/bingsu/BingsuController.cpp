/*
 * Runs the bingsu steps. The milk step has no options: `OfferMilk` readies the carton, and its tap
 * plays an animation whose end moves on by itself. The other steps use the option bar, with a skin
 * for the flavour and dropped sprites for fruit and ice cream.
 */
#include "minigames/bingsu/BingsuController.h"

#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/base/TapTool.h"
#include "ui/flow/UIManager.h"
#include "ui/guides/TapGuide.h"

namespace GamePlay {

namespace {

constexpr const char* CARTON = "milkCarton";
constexpr Vec2 HAND_ON_CARTON{0.5f, -1};
// The table comes up as the machine leaves the bowl.
constexpr float TABLE_DELAY = 2.267f;
constexpr float TABLE_SECONDS = 0.71f;
constexpr float TABLE_Y = -8;
constexpr Vec2 FRUIT_POS{-0.04f, 0.35f};
constexpr Vec2 ICE_CREAM_POS{0, 4.46f};
// The completion screen waits a frame longer, for the skeleton to be drawn into the capture.
constexpr int CAPTURE_FRAME_ENDS = 1;

} // namespace

void BingsuController::OnTapTool()
{
    // A tap that arrives in another step must not skip ahead.
    if (Step() != Milk)
        return;
    Node& carton = FindTool(CARTON);
    SettleTool(carton);
    After(TABLE_DELAY, {this, [] { Ui().stage.MovingTable(TABLE_SECONDS, TABLE_Y); }});
    // Animation 0 of the milk step plays while waiting and 1 after the tap, so its table needs
    // both.
    PlayStepAnim(1, {this, &BingsuController::NextStep});
    carton.SetActive(false);
}

void BingsuController::Describe(Fields& fields)
{
    BaseGamePlay::Describe(fields);
    fields("fruit", _fruit)("iceCream", _iceCream);
}

void BingsuController::Prepare()
{
    for (const Ref<SpriteRenderer>& part : {_fruit, _iceCream})
        part->SetNodeActive(false);
}

void BingsuController::BeginStep()
{
    // Tested first, because `OfferOptions` reads the step's data and there is none past the end.
    if (IsPastLastStep()) {
        CoverAndSlideBarAway();
        FinishMaskedAtKitchenSize(true, CAPTURE_FRAME_ENDS);
    } else if (Step() == Milk) {
        OfferMilk();
    } else {
        OfferOptions();
    }
}

void BingsuController::ShowPick(const BaseOptionFullData& pick)
{
    switch (Step()) {
        case Flavour: return PlaySkin(pick.data.skin);
        case Fruit: return DropIn(*_fruit, pick.data.image, FRUIT_POS);
        case IceCream: return DropIn(*_iceCream, pick.data.image, ICE_CREAM_POS);
    }
}

void BingsuController::OfferMilk()
{
    PlayStepAnim(0);
    Node& carton = FindTool(CARTON);
    carton.Parent()->SetActive(true);
    // The last press switched the colliders off, so the carton has to be armed each time.
    TapTool::SetReady(carton, true);
    carton.SetActive(true);
    tapGuide->ShowByWorldPos(carton.WorldPosition() + HAND_ON_CARTON);
}

} // namespace GamePlay
