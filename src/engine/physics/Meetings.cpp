/*
 * Turns the pairs found at a step into enter and exit calls by comparing them with the list kept
 * from before. A pair is held as two mirrored meetings, one for either side, so both nodes hear of
 * it. Exits go out before enters, and the list is changed before a listener is called, so a
 * callback that ends further meetings works on a current list.
 */
#include "engine/physics/Meetings.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<Meeting>& meetings, const Meeting& meeting)
{
    return std::ranges::find(meetings, meeting) != meetings.end();
}

} // namespace

void Meetings::Update(const std::vector<Meeting>& found)
{
    std::vector<Meeting> current;
    for (const Meeting& meeting : found) {
        current.push_back(meeting);
        current.push_back({meeting.other, meeting.self, meeting.byTrigger});
    }

    // Over a copy, here and below, because listeners end meetings.
    for (const Meeting& meeting : std::vector(_underWay))
        if (!Contains(current, meeting))
            End(meeting);
    // A pair that was found twice is dropped by Begin, which sees it under way already.
    for (const Meeting& meeting : current)
        Begin(meeting);
}

void Meetings::EndAllOf(const Collider& collider)
{
    for (const Meeting& meeting : std::vector(_underWay))
        if (meeting.self == &collider || meeting.other == &collider)
            End(meeting);
}

void Meetings::Begin(const Meeting& meeting)
{
    // An earlier callback of this same update may have switched off either collider.
    if (!meeting.self->IsActive() || !meeting.other->IsActive() || Contains(_underWay, meeting))
        return;
    _underWay.push_back(meeting);
    Tell(meeting, true);
}

void Meetings::End(const Meeting& meeting)
{
    // Erasing first keeps an exit from being told twice when a listener has already ended a
    // meeting that the caller's copy still holds.
    if (std::erase(_underWay, meeting) > 0)
        Tell(meeting, false);
}

void Meetings::Tell(const Meeting& meeting, bool begun) const
{
    const auto onEnter = meeting.byTrigger ? &ContactListener::OnTriggerEnter : &ContactListener::OnContactEnter;
    const auto onExit = meeting.byTrigger ? &ContactListener::OnTriggerExit : &ContactListener::OnContactExit;

    // Callbacks may add or destroy components, which would upset a walk over the node's own list.
    std::vector<Ref<Component>> components;
    for (const auto& component : meeting.self->GetNode().Components())
        components.emplace_back(component.get());

    // Enabled rather than active: a node that is being hidden still hears its own exits.
    for (const Ref<Component>& component : components) {
        auto* listener = dynamic_cast<ContactListener*>(component.Get());
        // Once a callback has ended the meeting, the remaining components hear no enter for it.
        if (!listener || !component->IsEnabled() || (begun && !Contains(_underWay, meeting)))
            continue;
        try {
            (listener->*(begun ? onEnter : onExit))(*meeting.other);
        } catch (...) {
            LogCaughtException("a contact callback");
        }
    }
}
