#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

class Particles;
class Sprite;
class SpriteRenderer;

namespace GamePlay {

// One fruit on the stick.
// Its sugar-coated picture waits, hidden, over the plain one.
class TanghuluFruit : public Component {
public:
    // `index` counts from the bottom of the stick.
    void SetSp(int index, Asset<Sprite> plain, Asset<Sprite> coated);
    const Asset<Sprite>& GetSugarSprite() const;
    float Height() const;

    // Slides down onto `amount` others, and tells how long it takes to come to rest.
    float MovingDown(float posY, int amount);
    Tween FadeTo(float alpha, float seconds) const;
    void ShowSugar(float duration, Action act = {}) const;

    void Describe(Fields& fields) override;

private:
    Ref<SpriteRenderer> _mySp, _sugar;
    Ref<Particles> _glints;
};

} // namespace GamePlay
