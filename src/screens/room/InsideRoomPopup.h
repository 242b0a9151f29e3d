#pragma once

#include "ui/popups/BasePopupController.h"

class Slider;
class Text;

namespace CoreUI {

class MoneyUIController;
class TapGuide;

// Offers the room's next item with its price and the progress so far, and opens the chooser for it.
class InsideRoomPopup : public BasePopupController {
public:
    Ref<Image> icon;
    Ref<Slider> progress;
    Ref<Text> progressTxt, nameTxt, moneyText;
    Ref<Button> unlockBtn;
    Ref<MoneyUIController> moneyUI;
    Ref<TapGuide> tapGuide;

    void Show(Action closeAct = {}) override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnClickUnlockBtn();
};

} // namespace CoreUI
