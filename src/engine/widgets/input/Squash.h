#pragma once

#include "engine/render/DrawContext.h"

// Draws a pressed box a little smaller and lets it spring back, on real time.
// The node's own scale is untouched, so tweens, layout and the touch area never notice. Buttons add it themselves.
class Squash : public DrawScope {
public:
    void Press();
    void Release();

    void Apply(DrawContext& context) const override;

protected:
    void OnDisable() override;

private:
    void TweenTo(float scale, float seconds, Ease ease);

    float _scale = 1;
};
