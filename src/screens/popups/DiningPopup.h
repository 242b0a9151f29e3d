#pragma once

#include "screens/popups/IntroPopup.h"

namespace CoreUI {

// Introduces the restaurant, once, and unlocks its button on the home screen.
class DiningPopup : public IntroPopup {
public:
    DiningPopup();

protected:
    void OnClickBtnGo() override;
};

} // namespace CoreUI
