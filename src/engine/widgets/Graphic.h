#pragma once

#include "engine/render/Tinted.h"

// Something drawn in the rectangle of a Box, in one colour.
// Touches pass through it unless it takes them, which it can do even when it is clear.
class Graphic : public Tinted {
public:
    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }

    // Whether the point is in the rectangle, grown by `touchPadding`. Clips and groups are not asked.
    bool Contains(Vec2 worldPoint) const;

    // Adds `takesTouches`, `touchPadding`.
    void Describe(Fields& fields) override;

private:
    bool _takesTouches = false;
    Vec2 _touchPadding{0};
};
