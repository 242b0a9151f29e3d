#pragma once

#include "stream/eating/FoodViews.h"

namespace GamePlay {

class BiteView;
class DinningFood;

// A restaurant dish at rest, as a view of its own like the cooked dishes have: pieces that go from the last,
// like a skewer's, or a picture that loses the record's bites, like a plate's.
class ClickedDiningFood : public FoodView {
public:
    // Only for a dish that is eaten like a skewer.
    void Show(const DinningFood& diningFood, int eatenTimes);

    // The bitten picture. A burger is lifted off whole; any other dish shows the spoonful taken while it is carried.
    void ShowUseMaskFood(const DinningFood& diningFood, int eatenTimes);
    void UpdateMaskedStatus(int eatenTimes);
    void HideUseMaskFood();

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<Node>> _listOptionObj;
    Ref<BiteView> _biteView;
    bool _isLifted = false;
    int _eatenTimes = 0;
};

} // namespace GamePlay
