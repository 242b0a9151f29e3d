#pragma once

#include <vector>

class Collider;

// One collider touching or overlapping another, as the first one sees it.
struct Meeting {
    Collider* self;
    Collider* other;
    bool byTrigger;

    bool operator==(const Meeting&) const = default;
};

// The meetings under way, whose beginnings and ends it tells to the colliders' listeners.
// Its pointers are safe: a collider's meetings end as it stops being active, and its memory lasts out the frame.
class Meetings {
public:
    // `found` needs each pair from one side only, and may repeat it.
    void Update(const std::vector<Meeting>& found);
    void EndAllOf(const Collider& collider);

private:
    void Begin(const Meeting& meeting);
    void End(const Meeting& meeting);
    void Tell(const Meeting& meeting, bool begun) const;

    std::vector<Meeting> _underWay;
};
