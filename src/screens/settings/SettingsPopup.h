#pragma once

#include "ui/popups/OvershootPopup.h"

namespace CoreUI {

class OnOffBtnController;

// The switches for sound, music and vibration.
// Each shows its stored setting, and stores and applies a change at once.
class SettingsPopup : public OvershootPopup {
public:
    void Show(Action closeAct = {}) override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Ref<OnOffBtnController> _btnSounds, _btnMusic, _btnVibration;
    Ref<Button> _btnBack;
    Ref<Box> _parent;
};

} // namespace CoreUI
