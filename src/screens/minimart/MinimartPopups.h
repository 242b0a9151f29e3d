#pragma once

#include "screens/popups/IntroPopup.h"

namespace CoreUI {

// Introduces the minimart, once, and unlocks its button on the home screen.
class MinimartPopup : public IntroPopup {
public:
    MinimartPopup();

protected:
    void OnClickBtnGo() override;
};

// The money does not cover the cart and the product tapped.
class NoMoneyPopup : public OvershootPopup {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Ref<Button> _okBtn;
};

// Leaving the shop or the checkout, which pays nothing.
class QuitMinimartPopup : public OvershootPopup {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnClickOk();

    Ref<Button> _okBtn;
};

// Giving up a prize of the claw machine, which cost an ad.
class RemoveAdsItemPopup : public OvershootPopup {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnClickRemove();

    Ref<Button> _removeBtn;
};

} // namespace CoreUI
