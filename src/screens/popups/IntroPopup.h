#pragma once

#include "ui/popups/OvershootPopup.h"

namespace CoreUI {

// Introduces a place of the home screen that has just opened, once. Opening it marks the place as seen, which unlocks
// its button; the day's unlock screen follows when it closes, and `btnGo` goes there at once.
class IntroPopup : public OvershootPopup {
public:
    void Describe(Fields& fields) override;

protected:
    explicit IntroPopup(const char* seenKey) : _seenKey(seenKey) {}

    void OnCreate() override;
    void ZoomInContentRect(Action completedAct) override;
    void ZoomOutContentRect(Action act) override;
    virtual void OnClickBtnGo() = 0;

private:
    const char* _seenKey;
    Ref<Button> _btnGo;
};

} // namespace CoreUI
