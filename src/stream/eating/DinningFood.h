#pragma once

#include "core/data/tables/FoodTables.h"
#include "stream/eating/BiteView.h"
#include "stream/eating/Drinking.h"
#include "stream/eating/Follower.h"
#include "stream/eating/GamePlayFood.h"
#include "stream/eating/MouthCeiling.h"

#include <array>

class Button;
class Collider;
class SpriteRenderer;

namespace GamePlay {

// One look of a restaurant dish: the picture, which may lose bites, the pieces on it, or the drink in it.
struct DinningFoodLook {
    Ref<BiteView> picture;
    std::vector<Ref<Node>> pieces;
    Ref<SpriteRenderer> drink;
    std::vector<Ref<Node>> toppings;

    void ShowPieces(int eatenTimes) const;
    void ShowDrunk(Vec2 initSize, float part) const;
};

// A dish bought in the restaurant, or the expensive one beside the cooked dishes, which an ad pays for.
// Its record says how it is eaten: a spoonful at a time, bitten in the hand, piece by piece, or drunk.
// The copy under the finger is its own node, `moved`; the table keeps the other look.
class DinningFood : public GamePlayFood {
public:
    // Laid on the table.
    void Show();

    void OnClickedDownEvent() override;
    void OnClickedUpEvent() override;
    Vec2 CarriedPosition() const override;
    Vec2 LiftedPosition() const override;
    void Moving(Vec2 target) override;
    void OnEatenEvent() override;
    void StopDrink(bool runAnim) override { _drinking.Stop(runAnim); }
    GameplayName Kind() const override { return _foodInfos ? _foodInfos->food : GameplayName::Unknown; }

    int IdFood() const { return _idFood; }
    const DinningFoodInfos* Infos() const { return _foodInfos; }
    int AteTimes() const { return _ateTimes; }
    // Bites, pieces, or none for a drink.
    int BiteCount() const;
    float DrunkTime() const { return _drinking.TotalTime(); }

    // The expensive food: it waits under its badge until an ad is watched for it.
    bool IsLocked() const;
    void BlockBtnClaimByAds();
    void OnClickBtnClaimByAds();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void Report() override;

private:
    using Disappear = TypeDisappearFoodAfterEat;

    void ShowMovedFood(bool isShow);
    void ShowTableBites(int eatenTimes) const;
    void ShowTable(bool isShow) const;
    void ShowMovedBite();
    void OnClaimed(bool isRewarded);
    void CheckDoneEating();
    void StartDrink();
    void ShowDrunk(float part);
    void OnEmptied();

    int _idFood = 0;
    const DinningFoodInfos* _foodInfos = nullptr;

    Ref<Collider> _foodCollider;
    DinningFoodLook _table;
    Ref<Node> _movedFoodParentTf;
    Ref<Collider> _movedFoodCollider;
    DinningFoodLook _moved;
    Vec2 _movedFoodFirstPos{0};
    float _timeShowMovedFood = 0.15f;
    Ref<Node> _adsCanvas;
    Ref<Button> _btnClaim;

    Follower _follower;
    MouthCeiling _atMouth;
    Drinking _drinking;
    int _ateTimes = 0;
};

} // namespace GamePlay
