#pragma once

#include "engine/widgets/Clickable.h"

class ToggleGroup;

// A control that is on or off, and flips at a tap.
// In a group, turning on turns the others off, and they are told first; a tap on the one that is on does nothing.
class Toggle : public Clickable {
public:
    // Only for a real change, by the finger or by code.
    Signal<bool> changed;
    // Optional; active while the toggle is on.
    Ref<Node> checkmark;

    bool IsOn() const { return _on; }
    void SetOn(bool on);

    void SetGroup(const Ref<ToggleGroup>& group);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnTap() override;

    bool _on = false;
    Ref<ToggleGroup> _group;
};

// Toggles of which at most one is on, whether or not they are active.
// Code may turn them all off; the finger cannot.
class ToggleGroup : public Component {
private:
    friend class Toggle;
    void TurnOffAllBut(const Toggle& kept) const;

    std::vector<Ref<Toggle>> _members;
};
