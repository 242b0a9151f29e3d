#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Sprite;

namespace CoreUI {

// A button whose icon shows one of two states, and which flips when it is tapped.
// Whoever sets it up is told of each flip.
class OnOffBtnController : public Component {
public:
    void SetData(bool isOn, Action turnOnAct, Action turnOffAct);

    // Only the look.
    void TurnOn() const;
    void TurnOff() const;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void Flip();

    Ref<Button> _thisBtn;
    Ref<Image> _icon;
    Asset<Sprite> _iconOnSprite, _iconOffSprite;
    Action _turnOnAct, _turnOffAct;
    bool _isOn = false;
};

} // namespace CoreUI
