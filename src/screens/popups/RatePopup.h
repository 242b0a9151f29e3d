#pragma once

#include "ui/popups/OvershootPopup.h"

namespace CoreUI {

// Asks for a rating, once for each install, whatever the answer.
// A yes starts the store's review.
class RatePopup : public OvershootPopup {
public:
    void Show(Action closeAct = {}) override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnClickBtnYes();
    void OnClickBtnNo();

    Ref<Button> _btnYes, _btnNo;
};

} // namespace CoreUI
