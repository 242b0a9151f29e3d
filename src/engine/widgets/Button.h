#pragma once

#include "engine/widgets/Clickable.h"

// A control that reports taps: `btnBack->clicked.Connect(this, &Screen::OnClickBtnBack)`.
// It makes no sound of its own.
class Button : public Clickable {
public:
    Signal<> clicked;

private:
    void OnTap() override { clicked.Emit(); }
};
