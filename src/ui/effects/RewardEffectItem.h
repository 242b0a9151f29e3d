#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

class Sprite;

namespace CoreUI {

// One flying coin: it springs out to a point of the fan, hangs there, and darts to the money label.
// Points are anchored positions in the effect.
class RewardEffectItem : public Component {
public:
    static constexpr float HANG_SECONDS = 0.35f;

    void SetData(Vec2 startPos, Vec2 pos1, Vec2 pos2, const Asset<Sprite>& sprite);
    void StartMoving();

    float GetDelayTime() const { return _delayTime; }
    float GetTime1() const { return _time1; }
    float GetTime2() const { return _time2; }

    void Describe(Fields& fields) override;

private:
    void Land();

    Vec2 _pos1{0};
    Vec2 _pos2{0};
    float _delayTime = 0;
    float _time1 = 0;
    float _time2 = 0;
    // The scale at landing.
    Vec2 _size2{1};
};

} // namespace CoreUI
