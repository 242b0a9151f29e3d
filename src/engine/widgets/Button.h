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

// Connects a button that a template may leave out; without it there is nothing to hear.
template <typename Owner, typename Function>
void ConnectIfPresent(const Ref<Button>& button, Owner* owner, Function function)
{
    if (button)
        button->clicked.Connect(owner, std::move(function));
}
