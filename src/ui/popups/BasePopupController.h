#pragma once

#include "engine/scene/Node.h"

class Button;
class Image;

namespace CoreUI {

// A panel that zooms in over a darkened backdrop, and out again when either close button is pressed.
// The template "UI/Popup" has every node it binds, and keeps touches from the world.
class BasePopupController : public Component {
public:
    static constexpr float MAX_FADE = 0.8f;
    static constexpr float DURATION = 0.35f;

    // All but the content are optional.
    Ref<Node> content;
    Ref<Button> closeBtn;
    Ref<Button> shadowBtn;
    Ref<Image> shadowImg;

    // `closeAct` runs when the player closes the popup, before it zooms out; `act` runs once it has.
    virtual void Show(Action closeAct = {});
    virtual void ClosePopup(Action act = {});
    virtual bool IsScaling() const { return _isScaling; }

    // Overrides call their base's.
    void Describe(Fields& fields) override;

protected:
    // The steps that a popup may replace.
    virtual void InitUi(const Action& initAct);
    virtual void ZoomInContentRect(Action completedAct);
    virtual void ZoomOutContentRect(Action act);

    // What they are made of. The close buttons are deaf until the given tween of the content ends.
    void OpenWith(const Tween& zoom, Action completedAct);
    void CloseWith(const Tween& zoom, Action act);
    void BlockCloseButtons() { _isScaling = true; }
    void OnClickClose();
    void FadeShadow(float alpha) const;

private:
    Action _closeAct;
    bool _isScaling = false;
    bool _closeButtonsWired = false;
};

} // namespace CoreUI
