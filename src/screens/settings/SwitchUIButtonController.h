#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

class Image;
class Slider;
class Sprite;

namespace CoreUI {

// A switch whose knob slides across, with a bar filling behind it, when its own button is tapped.
// Whoever sets it up is told of each flip.
class SwitchUIButtonController : public Component {
public:
    void SetData(bool isOn, Action turnOnAct, Action turnOffAct);

    // Only the look: at once, or sliding there.
    void TurnedOnSwitch() const { Place(true); }
    void TurnedOffSwitch() const { Place(false); }
    void TurningOn() const { SlideTo(true); }
    void TurningOff() const { SlideTo(false); }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void Flip();
    void StopAndShow(bool on) const;
    void Place(bool on) const;
    void SlideTo(bool on) const;

    Ref<Box> _switchRect;
    Ref<Slider> _slider;
    Ref<Image> _switchImg;
    Vec2 _turnOnPos{0}, _turnOffPos{0};
    Asset<Sprite> _onSwitch, _offSwitch;
    Action _turnOnAct, _turnOffAct;
    bool _isOn = false;
};

} // namespace CoreUI
