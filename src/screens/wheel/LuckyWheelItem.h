#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

class Image;
class Sprite;
class Text;

namespace CoreUI {

// One segment of the lucky wheel, with the prize written on it. The amount stays upright while the wheel turns.
class LuckyWheelItem : public Component {
public:
    Ref<Text> coinTxt;

    void Init(int value);
    int GetValue() const { return _myValue; }

    void Describe(Fields& fields) override;

protected:
    void OnLateFrame() override;

private:
    int _myValue = 0;
};

// One bulb of the ring round the wheel. Neighbours blink in turn for as long as the wheel is open.
class LuckyLightItem : public Component {
public:
    void Init(int index);
    bool IsOn() const { return _isOn; }

    void Describe(Fields& fields) override;

private:
    void Light(bool on);
    Routine Blink();

    Ref<Image> _icon;
    Asset<Sprite> _offSp, _onSp;
    bool _isOn = false;
};

} // namespace CoreUI
