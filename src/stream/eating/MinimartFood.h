#pragma once

#include "core/data/tables/MinimartData.h"
#include "engine/content/Content.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerListeners.h"

class Sprite;
class SpriteRenderer;

namespace CoreUI {

// How a product is eaten, read from which of its pictures exist. TH1 loses a piece from its table picture per bite;
// TH2 is carried whole and bitten; TH3 stays on the table as a container while a spoon carries its contents.
enum class MinimartItemType { TH1 = 1, TH2 = 2, TH3 = 3 };

// One product on the minimart table. A tap unwraps it; after that a press hands it, or a piece of it, to the play.
class MinimartFood : public Component, public PressListener {
public:
    static constexpr int WRAPPED = 0;
    static constexpr int FINISHED = 99;

    MinimartItemData myData;
    int status = WRAPPED;
    MinimartItemType myType = MinimartItemType::TH1;
    // Seconds since the last press; a press is not yet at the mouth during its first moments.
    float LIFE_TIME = 0;

    void Init(int index, const MinimartItemData& data, Vec2 position);
    void HandleClick();
    void CancelMoving(const Asset<Sprite>& movingSp);
    void PeelEffect();

    bool IsDrink() const { return myData.shelves == DRINKS_SHELF; }
    bool IsFinished() const { return status == FINISHED; }
    // Its pictures by stage; none where the product has none.
    Asset<Sprite> TableSprite(std::string_view stage) const;
    Asset<Sprite> SpoonSprite(std::string_view stage) const;
    SpriteRenderer& Picture() const { return *_mySp; }

    void Describe(Fields& fields) override;

private:
    static constexpr int DRINKS_SHELF = 1;

    void OnPress(const PointerEvent&) override;
    void ShowTable(int stage);
    // A carried picture hangs from its bite point; put back, its middle goes where the table's picture had its own.
    Vec2 FromMiddle(const Asset<Sprite>& carried) const;

    Ref<SpriteRenderer> _mySp;
    Ref<SpriteRenderer> _lastSp;
    Vec2 _restPosition{0};
    Vec2 _restMiddle{0};
};

} // namespace CoreUI
