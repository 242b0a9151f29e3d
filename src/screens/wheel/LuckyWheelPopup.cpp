/*
 * Runs a prize wheel from the tap to the payout. A tap spins at once or shows a rewarded ad first,
 * depending on the ad icon. Spin draws a stop, turns the wheel and flaps the pointer beside it;
 * after a pause the prize is read from where the wheel rests and paid with a money effect. The
 * button is locked and the cover is on from Spin until OnRewardLanded, so spins cannot overlap.
 */
#include "screens/wheel/LuckyWheelPopup.h"

#include "core/data/DataBaseManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "screens/wheel/LuckyWheelItem.h"
#include "sdk/MediationManager.h"
#include "ui/flow/UIManager.h"
#include "ui/widgets/MoneyUIController.h"

#include <cmath>

namespace CoreUI {

namespace {

constexpr float OPEN_DELAY = 0.15f;
constexpr float FULL_TURNS = -1440;
// The stop is drawn from [-359, -1): never quite on the start.
constexpr int STOP_FROM = -359;
constexpr int STOP_END = -1;
constexpr float SEGMENT = 60;
// The wheel comes to rest at least this far inside the segment that pays, so that the pointer never sits on a border.
constexpr float BORDER_CLEARANCE = 8;

// The pointer's flaps over the pegs, slower and lower each time.
constexpr float POINTER_LIFT = 40;
constexpr float POINTER_LIFT_SECONDS = 0.2f;
constexpr float PEG_ANGLE = 8;
constexpr float PEG_SECONDS = 0.06f;
constexpr int FLAPS = 15;
constexpr float FLAP_DROP = 1.5f;
constexpr float FLAP_SLOWING = 1.05f;
constexpr float POINTER_REST_SECONDS = 0.35f;

} // namespace

void LuckyWheelPopup::OnCreate()
{
    OvershootPopup::OnCreate();
    _spinBtn->clicked.Connect(this, &LuckyWheelPopup::OnClickSpinButton);
}

void LuckyWheelPopup::Show(Action closeAct)
{
    _rotater->KillTweens();
    _pointer->KillTweens();
    _pointer->SetRotation(0);
    _rotater->SetRotation(0);
    UpdateAdIcon();
    _moneyUI->Show();
    _cover->SetActive(false);
    for (std::size_t i = 0; i < _items.size(); ++i) {
        // Segments without a configured value are hidden.
        if (i < _moneyValues.size())
            _items[i]->Init(_moneyValues[i]);
        else
            _items[i]->SetNodeActive(false);
    }
    _spinBtn->SetInteractable(true);
    OvershootPopup::Show(std::move(closeAct));
    for (std::size_t i = 0; i < _lightItems.size(); ++i)
        _lightItems[i]->Init(static_cast<int>(i));
}

void LuckyWheelPopup::ZoomInContentRect(Action completedAct)
{
    Sounds().PlaySound("Scale");
    zoomInDelay = OPEN_DELAY;
    OvershootPopup::ZoomInContentRect(std::move(completedAct));
}

void LuckyWheelPopup::OnDisable()
{
    if (_rotater)
        _rotater->KillTweens();
}

// A stored 1 shows the icon, and OnClickSpinButton goes by the icon, so this decides whether the
// next spin needs an ad.
void LuckyWheelPopup::UpdateAdIcon() const
{
    _adIcon->SetActive(Db().milestones.GetFreeLuckyWheel() == 1);
}

void LuckyWheelPopup::OnClickSpinButton()
{
    Sounds().PlaySound("UI");
    if (_adIcon->IsActive())
        KestovaSDK::MediationManager::ShowRewarded({this, &LuckyWheelPopup::OnAdAnswered});
    else
        Spin();
}

// Without the reward nothing spins, and the popup is made usable again.
void LuckyWheelPopup::OnAdAnswered(bool rewarded)
{
    if (rewarded) {
        Spin();
        return;
    }
    _spinBtn->SetInteractable(true);
    _cover->SetActive(false);
}

void LuckyWheelPopup::Spin()
{
    _spinBtn->SetInteractable(false);
    _cover->SetActive(true);
    UpdateAdIcon();
    const int stop = Random::Int(STOP_FROM, STOP_END);
    Start(FlapPointer());
    // Through the whole difference, so that it turns three to four times and more, never the short way.
    _rotater->TweenSpin(FULL_TURNS + RestingAngle(-stop), SPIN_SECONDS, Ease::OutQuad).OnComplete(this, [this] {
        After(RESULT_PAUSE, {this, &LuckyWheelPopup::CheckResultItem});
    });
}

namespace {

// Segment 0 straddles the top; segment i is centred on i * 60.
int SegmentAt(float degrees)
{
    // Takes degrees from 0 to 360. Segment 0 covers both ends, up to 30 and above 330; 100 gives
    // ceil(70 / 60) = 2, the segment centred on 120. A negative angle would land in segment 0.
    return degrees <= SEGMENT / 2 || degrees > 360 - SEGMENT / 2
               ? 0
               : static_cast<int>(std::ceil((degrees - SEGMENT / 2) / SEGMENT));
}

} // namespace

float LuckyWheelPopup::RestingAngle(int stop)
{
    // The drawn stop picks the segment; the wheel then rests as far into it, in proportion, but clear of its borders.
    const float degrees = static_cast<float>(stop);
    const float middle = static_cast<float>(SegmentAt(degrees)) * SEGMENT;
    // Measures the short way round. 350 belongs to segment 0 and must count as -10, resting at
    // about -7.3; a plain 350 would be scaled to about 257, in another segment.
    const float fromMiddle = std::remainder(degrees - middle, 360.0f);
    // 22 / 30, so a stop 30 from the middle is drawn in to 22. A stop of 100 is 20 short of 120
    // and rests at about 105.3, still in segment 2.
    constexpr float PULL = (SEGMENT / 2 - BORDER_CLEARANCE) / (SEGMENT / 2);
    return middle + fromMiddle * PULL;
}

// Needs an item for each of the six segments, as at() throws for a missing one.
int LuckyWheelPopup::PrizeAt(float degrees) const
{
    return _items.at(static_cast<std::size_t>(SegmentAt(degrees)))->GetValue();
}

// Goes by the wheel's final rotation, not the drawn stop, so the payment matches what the player
// sees.
void LuckyWheelPopup::CheckResultItem()
{
    Reward(PrizeAt(_rotater->Rotation()));
}

void LuckyWheelPopup::Reward(int value)
{
    // Recorded before the money effect starts, so the icon is refreshed from the new state when
    // the reward lands.
    Db().milestones.SetFreeLuckyWheel();
    Ui().rewards.AddMoneyEffect(value, GetNode(), {}, {this, &LuckyWheelPopup::OnRewardLanded});
}

void LuckyWheelPopup::OnRewardLanded()
{
    _spinBtn->SetInteractable(true);
    _cover->SetActive(false);
    UpdateAdIcon();
}

// Lifts the pointer to 40, then knocks it down to 8 fifteen times. Each return is 1.5 lower and 5%
// slower: 38.5 in 0.063 s at first, 17.5 in about 0.125 s at last.
Routine LuckyWheelPopup::FlapPointer()
{
    Node& pointer = *_pointer;
    pointer.KillTweens();
    pointer.SetRotation(0);
    pointer.TweenRotation(POINTER_LIFT, POINTER_LIFT_SECONDS, Ease::InOutSine);
    co_await Wait::Seconds(POINTER_LIFT_SECONDS);

    pointer.KillTweens();
    float angle = POINTER_LIFT;
    float seconds = PEG_SECONDS;
    for (int flap = 0; flap < FLAPS; ++flap) {
        angle -= FLAP_DROP;
        seconds *= FLAP_SLOWING;
        pointer.KillTweens();
        // Copies for the callback, which runs after the knock and needs this flap's values.
        const float back = angle;
        const float backSeconds = seconds;
        pointer.TweenRotation(PEG_ANGLE, PEG_SECONDS, Ease::InSine).OnComplete(this, [this, back, backSeconds] {
            _pointer->TweenRotation(back, backSeconds, Ease::InOutSine);
        });
        // Waits for the knock and the return together, so the next flap starts as this one ends.
        co_await Wait::Seconds(seconds + PEG_SECONDS);
    }
    pointer.KillTweens();
    pointer.TweenRotation(0, POINTER_REST_SECONDS, Ease::InOutSine);
}

void LuckyWheelPopup::Describe(Fields& fields)
{
    OvershootPopup::Describe(fields);
    fields("spinBtn", _spinBtn)("rotater", _rotater)("cover", _cover)("adIcon", _adIcon)("items", _items);
    fields("lightItems", _lightItems)("moneyUI", _moneyUI)("pointer", _pointer)("moneyValues", _moneyValues);
}

} // namespace CoreUI
