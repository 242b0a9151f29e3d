#pragma once

#include "sdk/clients/local/Intermission.h"

class Button;
class CanvasGroup;

namespace KestovaSDK {

// The form that asks whether ads may be shown.
// It pops up as it is made, takes one answer, and destroys itself.
class ConsentForm : public Intermission {
public:
    Signal<bool> answered;
    Signal<> closed;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Routine Close(bool allowed);

    Ref<CanvasGroup> _group;
    Ref<Node> _panel;
    Ref<Button> _btnAllow;
    Ref<Button> _btnDecline;
};

} // namespace KestovaSDK
