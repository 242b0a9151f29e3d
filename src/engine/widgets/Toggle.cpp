/*
 * Keeps the state, the checkmark and the group in step. State and checkmark change before the
 * other members are turned off, and listeners hear of it last.
 */
#include "engine/widgets/Toggle.h"

#include "engine/content/Fields.h"

void Toggle::SetOn(bool on)
{
    if (on == _on)
        return;
    _on = on;
    if (checkmark)
        checkmark->SetActive(on);
    if (on && _group)
        _group->TurnOffAllBut(*this);
    // The listeners of the others may have changed this one again, and then it has been told.
    if (_on == on)
        changed.Emit(on);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group)
{
    if (_group)
        std::erase(_group->_members, Ref<Toggle>(this));
    _group = group;
    if (!_group)
        return;
    std::erase(_group->_members, Ref<Toggle>());
    _group->_members.emplace_back(this);
    if (_on)
        _group->TurnOffAllBut(*this);
}

void Toggle::Describe(Fields& fields)
{
    Clickable::Describe(fields);
    fields("on", _on)("group", _group)("checkmark", checkmark);
}

void Toggle::OnCreate()
{
    Clickable::OnCreate();
    if (checkmark)
        checkmark->SetActive(_on);
    // Describe fills in the group without joining it, so this registers the toggle.
    SetGroup(_group);
}

void Toggle::OnTap()
{
    SetOn(_group || !_on);
}

void ToggleGroup::TurnOffAllBut(const Toggle& kept) const
{
    // Listeners called by SetOn may change the membership, so the loop runs over a copy.
    const auto members = _members;
    for (const Ref<Toggle>& member : members)
        if (member && member.Get() != &kept)
            member->SetOn(false);
}
