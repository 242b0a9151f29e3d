#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerListeners.h"

// What buttons, toggles and the like share: its node's graphic takes touches, or the bare Box if it has none.
// Disabled, it leaves presses to its parents; enabled but not interactable, it swallows them.
class Control : public Component, public PressListener {
public:
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    // Active and interactable, and so is every canvas group around it.
    bool IsUsable() const;

    // `interactable`. Overrides call their base's.
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    bool _interactable = true;
};
