#pragma once

#include "engine/scene/Component.h"

class Tinted;

// Effects that fade a picture, starting afresh each time they are enabled.
// The picture is the one on the effect's own node, unless a field names another.
namespace CoreUI {

// Fades an image in, once, quickly at first.
class AutoFadeOnEnable : public Component {
public:
    float duration = 0.25f;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

// Fades a sprite in, once, evenly.
class SharpenOnEnable : public Component {
public:
    Ref<Tinted> sp;
    float duration = 0.25f;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

// Blinks an image: it stays for `delay`, goes in half of `time`, and comes back in all of it.
class AutoFadingImage : public Component {
public:
    Ref<Tinted> img;
    float time = 1;
    float delay = 0;

    void Describe(Fields& fields) override;

private:
    virtual float FadeOutShare() const { return 0.5f; }

    void OnEnable() override;
    void OnDisable() override;
};

// The same for a sprite, which takes longer to go.
class AutoFadingSpriteRend : public AutoFadingImage {
    float FadeOutShare() const override { return 0.75f; }
};

} // namespace CoreUI
