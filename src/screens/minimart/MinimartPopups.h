#pragma once

#include "screens/popups/IntroPopup.h"
#include "ui/popups/BasePopupController.h"

namespace CoreUI {

// Introduces the minimart, once, and unlocks its button on the home screen.
class MinimartPopup : public IntroPopup {
public:
    MinimartPopup();

protected:
    void OnClickBtnGo() override;
};

// The money does not cover the cart and the product tapped. These three notices keep the plain swell and settle.
class NoMoneyPopup : public BasePopupController {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnClickOk();

    Ref<Button> _okBtn;
};

// Leaving the shop or the checkout, which pays nothing.
class QuitMinimartPopup : public BasePopupController {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnClickOk();

    Ref<Button> _okBtn;
};

// Giving up a prize of the claw machine, which cost an ad.
class RemoveAdsItemPopup : public BasePopupController {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnClickRemove();

    Ref<Button> _removeBtn;
};

} // namespace CoreUI
