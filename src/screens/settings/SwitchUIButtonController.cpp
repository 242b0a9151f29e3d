/*
 * Animates a two-state switch. A tap flips the state, slides the knob and the bar from wherever
 * they are, and runs the matching action at once, without waiting for the slide; SetData places
 * them directly and runs no action.
 */
#include "screens/settings/SwitchUIButtonController.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"

#include <glm/geometric.hpp>

namespace CoreUI {

namespace {

// The knob and the bar both take this long to travel this far.
constexpr float TRUE_DURATION = 0.12f;
constexpr float TRUE_DISTANCE = 100;

// Gives a constant speed whatever the distance: 50 units take 50 / 100 * 0.12 = 0.06 s.
float SecondsFor(float distance)
{
    return distance / TRUE_DISTANCE * TRUE_DURATION;
}

} // namespace

void SwitchUIButtonController::OnCreate()
{
    GetNode().Get<Button>()->clicked.Connect(this, &SwitchUIButtonController::Flip);
}

void SwitchUIButtonController::SetData(bool isOn, Action turnOnAct, Action turnOffAct)
{
    _isOn = isOn;
    _turnOnAct = std::move(turnOnAct);
    _turnOffAct = std::move(turnOffAct);
    Place(_isOn);
}

void SwitchUIButtonController::Flip()
{
    _isOn = !_isOn;
    SlideTo(_isOn);
    (_isOn ? _turnOnAct : _turnOffAct)();
}

// Both tweens are stopped first, so a new slide or placement never competes with an old one.
void SwitchUIButtonController::StopAndShow(bool on) const
{
    _switchRect->KillTweens();
    _slider->KillTweens();
    _switchImg->SetSprite(on ? _onSwitch : _offSwitch);
}

void SwitchUIButtonController::Place(bool on) const
{
    StopAndShow(on);
    _switchRect->SetAnchoredPosition(on ? _turnOnPos : _turnOffPos);
    _slider->SetValue(on ? 1 : 0);
}

void SwitchUIButtonController::SlideTo(bool on) const
{
    StopAndShow(on);
    const Vec2 position = on ? _turnOnPos : _turnOffPos;
    _switchRect->TweenAnchoredPosition(position, SecondsFor(glm::distance(_switchRect->AnchoredPosition(), position)));
    // The part of the bar still to travel: turning on from 0.25 leaves 0.75, which on a bar 200
    // wide is 150 units, or 0.18 s.
    const float share = on ? 1 - _slider->Value() : _slider->Value();
    _slider->TweenValue(on ? 1 : 0, SecondsFor(share * _slider->GetBox().Size().x));
}

void SwitchUIButtonController::Describe(Fields& fields)
{
    fields("switchRect", _switchRect)("slider", _slider)("turnOnPos", _turnOnPos)("turnOffPos", _turnOffPos);
    fields("switchImg", _switchImg)("onSwitch", _onSwitch)("offSwitch", _offSwitch);
}

} // namespace CoreUI
