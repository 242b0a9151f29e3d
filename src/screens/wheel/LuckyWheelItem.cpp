/*
 * Keeps the wheel's prize labels upright and blinks the bulbs around it, each bulb running its own
 * endless routine from the state its index gave it.
 */
#include "screens/wheel/LuckyWheelItem.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

constexpr float BLINK_SECONDS = 0.5f;

} // namespace

void LuckyWheelItem::Init(int value)
{
    _myValue = value;
    coinTxt->SetNumber(value);
    SetNodeActive(true);
}

// Undoes the wheel's turn in every late frame, after the frame's usual movement.
void LuckyWheelItem::OnLateFrame()
{
    coinTxt->GetNode().SetWorldRotation(0);
}

void LuckyWheelItem::Describe(Fields& fields)
{
    fields("coinTxt", coinTxt)("myValue", _myValue);
}

void LuckyLightItem::Init(int index)
{
    // Odd bulbs start lit and even ones dark, so neighbours alternate.
    Light(index % 2 == 1);
    SetNodeActive(true);
    // A repeated Init would otherwise leave two Blink routines switching the same bulb.
    StopRoutines();
    AfterFrameEnds(1, {this, [this] { Start(Blink()); }});
}

void LuckyLightItem::Light(bool on)
{
    _isOn = on;
    _icon->SetSprite(on ? _onSp : _offSp);
}

// On real time, so that the ring keeps blinking whatever the time scale.
Routine LuckyLightItem::Blink()
{
    while (true) {
        co_await Wait::RealSeconds(BLINK_SECONDS);
        Light(!_isOn);
    }
}

void LuckyLightItem::Describe(Fields& fields)
{
    fields("icon", _icon)("offSp", _offSp)("onSp", _onSp);
}

} // namespace CoreUI
