#pragma once

#include "engine/widgets/RecyclingList.h"

namespace CoreUI {

// Feeds the collection's list with rows of posts, followed by some empty tiles.
// Rows are worked out as they come into view, so a long channel costs no more than a short one.
class CollectionScroller : public Component, public ListSource {
public:
    void Init();
    void LoadLargeData();
    void LoadSmallData();

    void ScrollToNewest();
    // The row to show first, so that the newest posts are in view with a few rows above them.
    int GetRowIndexOfNewItem() const;
    void RefreshVisible() const { _scroller->RefreshVisible(); }

    int CellCount() const override { return (_tileCount + _tilesPerRow - 1) / _tilesPerRow; }
    float CellSize(int index) const override;
    Ref<ListCell> CellAt(RecyclingList& list, int index) override;

    void Describe(Fields& fields) override;

private:
    Ref<RecyclingList> _scroller;
    Asset<Template> _cellViewPrefab;
    // As many as the row's template has.
    int _tilesPerRow = 3;

    int _tileCount = 0;
};

} // namespace CoreUI
