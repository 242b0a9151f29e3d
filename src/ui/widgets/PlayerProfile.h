#pragma once

#include "engine/scene/Node.h"

class Button;
class Image;
class Slider;
class Text;

namespace CoreUI {

enum class TypeProfileUi { Home, Live, MiniMart };

// The card with the streamer's portrait, level and the day's progress; a tap opens the collection.
// On stream it adds a live badge and the number of viewers.
class PlayerProfile : public Component {
public:
    Ref<Image> baseFrame, avatarImg;
    Ref<Text> dayTxt;
    Ref<Node> dayProgress;
    Ref<Slider> dayProgressSlider;
    float timeAnimProgress = 0.5f;
    Ref<Node> liveBar;
    Ref<Image> livePoint;
    Ref<Text> numberViewerTxt;
    float timeFlicker = 0.3f, timeDelayEachFlicker = 1;
    Ref<Button> btnCollection;
    Color inHomeColor, inLiveColor;

    // As the flash covers the screen on the way there.
    Signal<> leftForCollection;

    void Show(TypeProfileUi type);
    void UpdateAvatar() const;
    void BlockBtnCollection(bool isBlocked) const;

    // Lets the shown number of viewers wander while the look is Live. The stored one stays as it is.
    void UpdateContinuouslyNumberViewers();
    void StopUpdateNumberViewers();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override;

    void OnClickBtnCollection();
    void BlinkLivePoint() const;
    Routine WalkViewers();

    TypeProfileUi _type = TypeProfileUi::Home;
    int _curNumberViewers = 0;
};

} // namespace CoreUI
