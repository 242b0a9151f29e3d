#pragma once

#include "core/data/tables/MinimartData.h"
#include "engine/widgets/RecyclingList.h"

#include <array>

namespace CoreUI {

class MinimartShelves;

// The shelf units as a recycling list, one cell per unit, each as wide as its picture. The shop lays out all its units
// at once instead; this serves a list that shows the first four.
class MinimartShelvesList : public Component, public ListSource {
public:
    static constexpr int SHOWN_SHELVES = 4;

    void Init();
    void LoadShelves();
    void LoadNothing();

    int CellCount() const override { return static_cast<int>(_shelves.size()); }
    float CellSize(int index) const override;
    Ref<ListCell> CellAt(RecyclingList& list, int index) override;

    void Describe(Fields& fields) override;

private:
    Ref<RecyclingList> _list;
    Asset<Template> _cellViewPrefab;
    std::vector<float> _shelvesWid{1416, 1416, 1266, 1416, 1416, 1416, 1416, 1416, 1416, 1416};
    std::vector<MinimartShelvesData> _shelves;
    float _mul = 1;
};

} // namespace CoreUI
