#pragma once

#include "engine/scene/Component.h"

class Button;
class TextInput;

namespace CoreUI {

// A developer's panel that jumps to any day: "5/2" is day 5 with two plays done.
// It hides itself when it is made, and nothing in the game shows it.
class HackDay : public Component {
public:
    void OnClickBtnConfirm();
    void OnClickBtnBackToHome();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Ref<TextInput> _dayInputField;
    Ref<Button> _btnConfirm, _btnHome;
};

} // namespace CoreUI
