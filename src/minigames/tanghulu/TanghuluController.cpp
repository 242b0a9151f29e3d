/*
 * Builds a stick of fruit, boils the syrup and coats the stack. Each confirmed fruit moves from
 * _fruit to the end of _skewered, and that list then drives the rest: the stack is faded and
 * lifted together, coated from its end to its start, and handed to the eating table with its
 * coated pictures. Taps on the jar, the kettle and the knob carry the kitchen steps on, while in
 * the Coating step it is the rotater's swings that count. Timed stretches run as routines, whose
 * waits are chosen to outlast the tweens started before them.
 */
#include "minigames/tanghulu/TanghuluController.h"

#include "core/character/SkeletonAnimController.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/layout/Layout.h"
#include "minigames/base/OptionBar.h"
#include "minigames/base/Rotater.h"
#include "minigames/base/TapTool.h"
#include "minigames/tanghulu/TanghuluFruit.h"
#include "stream/eating/EatingTable.h"
#include "ui/effects/ZoomEffects.h"
#include "ui/flow/UIManager.h"
#include "ui/guides/RotatingGuide.h"
#include "ui/guides/TapGuide.h"

namespace GamePlay {

namespace {

// The stack, in the stick's space.
constexpr float LOWEST_POS_Y = -1.5f;
// Negative, so neighbouring fruits overlap by 0.33 units.
constexpr float INCREASE_SIZE_Y = -0.33f;
// Compared with the sum of the fruits' full heights, overlaps not taken off.
constexpr float MAX_FRUITS_HEI = 9.7f;
constexpr float TOP_FRUIT_Y = 6.75f;

// The stick beside the column, in the middle, and in the pan.
constexpr Vec2 SKEWERING_POS{1.8f, -2.36f};
constexpr Vec2 SERVING_POS{0, -2.1f};
constexpr Vec2 OVER_PAN_POS{0, 2};
constexpr float DIPPED_Y = 1.7f;
constexpr float DIPPED_SCALE = 0.6f;
constexpr float DIPPED_PULSE = 1.05f;
constexpr float SWING_PIVOT_Y = 2.68f;

// The hands.
constexpr Vec2 HAND_FROM_HIDDEN_OPTION{376, -91};
constexpr Vec2 HAND_ON_VESSEL{0.5f, -0.5f};
constexpr Vec2 HAND_ON_KNOB{0.7f, -0.5f};
constexpr Vec2 SWING_HAND_POS{0, -2.42f};
constexpr float SWING_HAND_RADIUS = 520;
constexpr float SWING_HAND_DEGREES = 30;

constexpr float FADE_SECONDS = 0.35f;
constexpr float KEEP_GOING_SECONDS = 2;
constexpr float SUGAR_SECONDS = 2;
constexpr float HEATING_SECONDS = 2;
constexpr float KNOB_ON_DEGREES = -90;
constexpr float KNOB_SECONDS = 0.25f;
constexpr float COAT_SECONDS = 0.5f;
constexpr float SHADE_ALPHA = 0.65f;

constexpr const char* JAR = "sugarJar";
constexpr const char* KETTLE = "kettle";
constexpr const char* KNOB = "syrupKnob";
constexpr const char* BOILING = "Water_boil";

// Alpha goes to 0 before the node is switched on, so the picture never flashes up whole. The node
// must carry a SpriteRenderer. The tween is returned so that a caller can wait for its end, as
// OfferKettle does.
Tween FadeIn(Node& node, float seconds = FADE_SECONDS, Ease ease = Ease::InOutSine)
{
    SpriteRenderer& picture = *node.Get<SpriteRenderer>();
    picture.KillTweens();
    picture.SetAlpha(0);
    node.SetActive(true);
    return picture.TweenAlpha(1, seconds, ease);
}

} // namespace

void TanghuluController::OnTapTool()
{
    if (Step() == Sugar) {
        SettleTool(FindTool(JAR));
        PlayStepAnim(1);
        FindTool(JAR).SetActive(false);
        // The sugar step ends after a fixed time, while the water step below ends when its
        // animations do.
        After(SUGAR_SECONDS, {this, &TanghuluController::NextStep});
    } else if (Step() == Water) {
        SettleTool(FindTool(KETTLE));
        FindTool(KETTLE).SetActive(false);
        Ui().props.PlayAnims(StepData().anims, {this, &TanghuluController::NextStep});
    } else if (Step() == Fire) {
        SettleTool(FindTool(KNOB));
        Start(Boil());
    }
}

void TanghuluController::Describe(Fields& fields)
{
    BaseGamePlay::Describe(fields);
    fields("skewer", _skewer)("guide", _guide)("tempFruit", _tempFruit);
    fields("bg", _bg)("shadow", _shadow)("rays", _rays)("keepGoing", _keepGoing);
    fields("rotatingGuide", _rotatingGuide)("rotater", _rotater);
}

void TanghuluController::OnCreate()
{
    BaseGamePlay::OnCreate();
    _rotater->swung.Connect(this, &TanghuluController::CoatNextFruit);
}

void TanghuluController::MultiScreen()
{
    FitTo(1);
    itemsRect->GetNode().SetScale(Ui().UI_Height / UIManager::true_hei);
}

void TanghuluController::Prepare()
{
    StickPulse().SetEnabled(false);
    // The first fruit lands exactly here, since SkewerFruit adds an offset only once there is a
    // fruit beneath.
    _fruitPosY = LOWEST_POS_Y;
    _rotatingGuide->Hide(true);
    _rotater->SetNodeActive(false);
    for (const Ref<SpriteRenderer>& picture : {_bg, _shadow, _rays, _keepGoing})
        picture->SetNodeActive(false);
}

void TanghuluController::BeginStep()
{
    Log::Info("______________STEP: {}", Step());
    switch (Step()) {
        case Fruits: return OfferFruits();
        case Sugar: return ShowKitchen();
        case Water: return OfferKettle();
        case Fire:
            // ShowKitchen put the knob on show but not ready; from here on it can be tapped.
            TapTool::SetReady(FindTool(KNOB), true);
            return tapGuide->ShowByWorldPos(FindTool(KNOB).WorldPosition() + HAND_ON_KNOB);
        case Coating: return StartCoating();
        case Presentation: return Present();
    }
}

void TanghuluController::OfferFruits()
{
    OfferOptions();
    Stick().SetPosition(SKEWERING_POS);
    _skewer->SetColor(Color::White());

    const Node& firstOption = itemsRect->items.front()->GetNode();
    // The option's place is read just below, so its parent's layout has to be brought up to date
    // first. The result is kept because KeepGoing points the hand at the same spot later.
    Layout::Refresh(*firstOption.Parent());
    _handOnFirstOption =
        tapGuide->ConvertWorldPointToCanvasPoint(firstOption.WorldPosition()) + HAND_FROM_HIDDEN_OPTION;
    tapGuide->ShowByAnchorPos(_handOnFirstOption);
}

void TanghuluController::SpawnFruit(const BaseOptionFullData& pick)
{
    _keepGoingRoutine.Stop();
    ActiveCover();
    _keepGoing->SetNodeActive(false);
    tapGuide->Hide(false);

    // A fruit still held here was shown but not confirmed, so the new pick replaces it.
    if (_fruit)
        _fruit->GetNode().Destroy();
    Node& node = *_tempFruit->Instantiate(Stick());
    node.SetName("Fruit");
    node.SetScale(0);
    node.SetPosition(_guide->Position());
    _fruit = node.Get<TanghuluFruit>();
    // The coated picture sits in the Coating step's options under the same index as the plain one.
    // Pick 3 reads steps.at(4).options.at(3), as stages count from 1; the two lists must keep the
    // same order, and at() throws if the coated one is shorter.
    const GameplayOptionData& coated = MyData().steps.at(Coating - 1).options.at(pick.index);
    _fruit->SetSp(static_cast<int>(_skewered.size()), pick.data.image, coated.image);
    Sounds().PlaySound("Scale");

    // The cover goes and the confirm button comes at the peak of the pop, after 0.2 seconds,
    // without waiting for the last 0.12 seconds of settling.
    Sequence(node)
        .Then(node.TweenScale(1.2f, 0.2f, Ease::InOutSine))
        .Call({this, &TanghuluController::InactiveCover})
        .Call(ShowConfirmBtn())
        .Then(node.TweenScale(1, 0.12f, Ease::InOutSine));
}

void TanghuluController::OnConfirmed()
{
    const float seconds = SkewerFruit();
    Sounds().PlaySound("Skewer", false, 1, 0.2f);

    // SkewerFruit has already added this fruit's height. With fruits 2 units high, the fourth
    // makes 8 and the player goes on; the fifth makes 10, which passes 9.7 and ends the skewering.
    if (_fruitsHei >= MAX_FRUITS_HEI)
        Start(FinishSkewering(seconds));
    else
        _keepGoingRoutine = Start(KeepGoing(std::max(0.f, seconds - 0.3f) + KEEP_GOING_SECONDS));
}

float TanghuluController::SkewerFruit()
{
    const float height = _fruit->Height();
    _fruitsHei += height;
    // Neighbours sit half of each height apart, less the overlap. A fruit 1.8 high on one 2 high
    // goes up by 1.9 - 0.33 = 1.57, from -1.5 to 0.07.
    if (!_skewered.empty())
        _fruitPosY += INCREASE_SIZE_Y + (_skewered.back()->Height() + height) / 2;
    const bool falls = _fruitPosY < _fruit->GetNode().Position().y;
    // The list's size is read before the push, so it counts only the fruits already below this
    // one.
    const float seconds = falls ? _fruit->MovingDown(_fruitPosY, static_cast<int>(_skewered.size())) : 0;
    // Emptying _fruit matters: SpawnFruit destroys whatever it still holds, which would be the
    // fruit now on the stick.
    _skewered.push_back(std::exchange(_fruit, {}));
    ClearPick();
    return seconds;
}

Routine TanghuluController::KeepGoing(float delay)
{
    co_await Wait::Seconds(delay);
    FadeIn(_keepGoing->GetNode());
    tapGuide->ShowByAnchorPos(_handOnFirstOption);
}

Routine TanghuluController::FinishSkewering(float landingSeconds)
{
    ActiveCover();
    itemsRect->SlideAway(0.5f, Ease::OutQuad);
    // The last fruit must have come to rest, as its height is read further down to work out the
    // lift.
    co_await Wait::Seconds(landingSeconds + 0.3f);
    co_await Stick().TweenWorldPosition(SERVING_POS, 0.5f, Ease::InOutSine);

    _skewer->TweenAlpha(0, 0.45f, Ease::OutQuad);
    for (const Ref<TanghuluFruit>& fruit : _skewered)
        fruit->FadeTo(0, FADE_SECONDS).Delay(0.2f);
    // Outlasts the stick's fade of 0.45 seconds and the fruits' 0.2 of delay plus 0.35 of fading,
    // so the lift isn't seen.
    co_await Wait::Seconds(0.6f);

    // Out of sight, the stack moves up to cover the stick's point.
    const float lift = TOP_FRUIT_Y - _skewered.back()->GetNode().Position().y;
    // One lift for the whole stack keeps the gaps: with the top fruit at 5.25, each fruit rises by
    // 1.5.
    for (const Ref<TanghuluFruit>& fruit : _skewered)
        fruit->GetNode().TweenY(fruit->GetNode().Position().y + lift, 0.5f, Ease::OutQuad);
    InactiveCover();
    NextStep();
}

void TanghuluController::ShowKitchen()
{
    if (!Ui().anim)
        return;
    Ui().anim->GetNode().SetPosition(Vec2(0));
    PlayStepAnim(0);
    FadeIn(_bg->GetNode());

    FindTool("tanghuluTools").SetActive(true);
    Node &jar = FindTool(JAR), &kettle = FindTool(KETTLE), &knob = FindTool(KNOB);
    TapTool::SetReady(kettle, false);
    TapTool::SetReady(knob, false);
    FadeIn(jar);
    FadeIn(kettle, 0.5f, Ease::OutQuad);
    knob.SetActive(true);
    tapGuide->ShowByWorldPos(jar.WorldPosition() + HAND_ON_VESSEL);
}

void TanghuluController::OfferKettle()
{
    Node& kettle = FindTool(KETTLE);
    // The kettle can be tapped only once the fade of its first child is over.
    FadeIn(kettle.Child(0)).OnComplete(&kettle, [&kettle] { TapTool::SetReady(kettle, true); });
    tapGuide->ShowByWorldPos(kettle.WorldPosition() + HAND_ON_VESSEL);
}

Routine TanghuluController::Boil()
{
    co_await FindTool(KNOB).TweenRotation(KNOB_ON_DEGREES, KNOB_SECONDS, Ease::OutQuad);
    PlayStepAnim(0);
    // The sound goes on after this routine ends; CoatNextFruit stops it with the last fruit.
    Sounds().PlaySound(BOILING, true, 1, 0.5f);
    co_await Wait::Seconds(HEATING_SECONDS);

    PlayStepAnim(1);
    StickPulse().Pulse(Vec2(DIPPED_SCALE), Vec2(DIPPED_SCALE * DIPPED_PULSE), StickPulse().zoominDuration);
    // The stick is still at alpha 0 from FinishSkewering, so the jump over the pan and the turn
    // aren't seen. The fade in starts only after both.
    Stick().SetWorldPosition(OVER_PAN_POS);
    Stick().SetRotation(_rotater->restAngle);
    _skewer->TweenAlpha(1, FADE_SECONDS, Ease::OutQuad);
    for (const Ref<TanghuluFruit>& fruit : _skewered)
        fruit->FadeTo(1, FADE_SECONDS);
    Stick().TweenY(DIPPED_Y, FADE_SECONDS);
    co_await Wait::Seconds(0.5f);
    NextStep();
}

void TanghuluController::StartCoating()
{
    FindTool(KNOB).TweenRotation(0, KNOB_SECONDS, Ease::OutQuad);
    _rotatingGuide->ShowByWorldPos(SWING_HAND_POS / Ui().ScaleUiValue(), SWING_HAND_RADIUS, SWING_HAND_DEGREES);
    // The pivot takes its x from where the stick is now, so Boil has to have placed it first.
    _rotater->Show(Stick(), {Stick().WorldPosition().x, SWING_PIVOT_Y});
}

// Runs once a swing. _amountSugarFruits counts the fruits done and also picks the next: with five
// on the stick, the indexes go 4, 3, 2, 1, 0. The guide leaves after the second swing, and the
// last fruit ends the step.
void TanghuluController::CoatNextFruit()
{
    // The fruit skewered last hangs lowest.
    _skewered.at(_skewered.size() - 1 - _amountSugarFruits)->ShowSugar(COAT_SECONDS);
    if (++_amountSugarFruits == 2)
        _rotatingGuide->Hide(false);
    Ui().Vibrate();
    if (_amountSugarFruits == std::ssize(_skewered)) {
        Sounds().StopSound(BOILING);
        NextStep();
    }
}

void TanghuluController::Present()
{
    // The pulse works on the stick's scale, so it is switched off before the tween back to full
    // size.
    StickPulse().SetEnabled(false);
    _rotater->SetNodeActive(false);
    _shadow->SetColor(Color::Black(0));
    _shadow->SetNodeActive(true);
    _shadow->TweenAlpha(SHADE_ALPHA, 0.5f, Ease::OutQuad);
    FadeIn(_rays->GetNode(), 1);

    Stick().TweenScale(1, 0.6f, Ease::InOutSine);
    Stick().TweenPosition(SERVING_POS, 0.5f, Ease::InOutSine);
    // The rotation takes 1 second, longer than the scale's 0.6 and the move's 0.5, so the dish
    // finishes when the stick is at rest.
    Stick().TweenRotation(0, 1, Ease::InOutSine).OnComplete(this, [this] { Finish(false); });
    HandOver();
}

// Can run while the stick is still moving, because the fruits' positions are in the stick's space.
// A whole new record replaces the one the table held, so no fruits of an earlier stick remain in
// it.
void TanghuluController::HandOver() const
{
    TanghuluFoodInfos infos{_skewer->GetSprite(), {}};
    for (const Ref<TanghuluFruit>& fruit : _skewered)
        infos.optionsInTanghuluInfos.push_back({fruit->GetSugarSprite(), fruit->GetNode().Position()});
    Eating().tanghuluFoodInfos = std::move(infos);
}

Node& TanghuluController::Stick() const
{
    return _skewer->GetNode();
}

AutoZoomUI& TanghuluController::StickPulse() const
{
    return *Stick().Get<AutoZoomUI>();
}

} // namespace GamePlay
