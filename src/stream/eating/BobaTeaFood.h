#pragma once

#include "stream/eating/Drinking.h"
#include "stream/eating/Follower.h"
#include "stream/eating/GamePlayFood.h"
#include "stream/eating/MouthCeiling.h"

class BoxCollider;
class SpriteMask;
class SpriteRenderer;

namespace GamePlay {

// A cup of boba tea on the table. The cup itself is lifted, and empties for as long as it is held at the mouth.
// The minigame copies its own cup into these layers, then calls `Create`.
class BobaTeaFood : public GamePlayFood {
public:
    int cupId = 0;
    Ref<SpriteRenderer> backCup, bubble, cupCollider, topping, backCover, straw, frontCover, frontCup, finalTea;
    // Each child is a cube, and shows it on a first child of its own.
    Ref<Node> ices;

    void Create();
    // Gives the cup at place 0, 1 or 2 orders of its own for its tea and mask.
    void UpdateDifferentMask(int id);

    void OnClickedDownEvent() override;
    void OnClickedUpEvent() override;
    Vec2 CarriedPosition() const override { return GetNode().WorldPosition(); }
    void Moving(Vec2 target) override;
    void OnEatenEvent() override;
    void StopDrink(bool runAnim) override;
    GameplayName Kind() const override { return GameplayName::BobaTea; }

    void Describe(Fields& fields) override;

protected:
    void Report() override;

private:
    void SortListIceBasePosY();
    void ChangeLayerOfTeaOnClick(bool isDown);
    Tween PopAt(Vec2 position);
    void PutDown();
    void ShowDrunk(float part);
    void OnEmptied();

    Ref<SpriteMask> _teaMask;
    Ref<BoxCollider> _thisCollider2D;
    Ref<Node> _shadow;
    Vec2 _initLocalPos{0};
    Vec2 _distanceMovedUpPos{0};
    float _timeShowMovedTea = 0.1f;
    float _maxTimeDrinking = 3;
    float _maxDistanceMaskMove = 7.5f;

    Follower _follower;
    Drinking _drinking;
    bool _canMove = false;
    MouthCeiling _atMouth;
};

} // namespace GamePlay
