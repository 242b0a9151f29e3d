/*
 * Keeps an on/off state, shows it as one of two sprites, and on each tap flips it, updates the
 * icon and then runs the action for the new state.
 */
#include "screens/settings/OnOffBtnController.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace CoreUI {

void OnOffBtnController::OnCreate()
{
    _thisBtn->clicked.Connect(this, &OnOffBtnController::Flip);
}

// Shows the given state without running either action, so displaying a stored setting does not
// store it again.
void OnOffBtnController::SetData(bool isOn, Action turnOnAct, Action turnOffAct)
{
    _isOn = isOn;
    _turnOnAct = std::move(turnOnAct);
    _turnOffAct = std::move(turnOffAct);
    _isOn ? TurnOn() : TurnOff();
}

void OnOffBtnController::Flip()
{
    _isOn = !_isOn;
    _isOn ? TurnOn() : TurnOff();
    (_isOn ? _turnOnAct : _turnOffAct)();
}

void OnOffBtnController::TurnOn() const
{
    _icon->SetSprite(_iconOnSprite);
}

void OnOffBtnController::TurnOff() const
{
    _icon->SetSprite(_iconOffSprite);
}

void OnOffBtnController::Describe(Fields& fields)
{
    fields("thisBtn", _thisBtn)("icon", _icon)("iconOnSprite", _iconOnSprite)("iconOffSprite", _iconOffSprite);
}

} // namespace CoreUI
