#pragma once

#include "engine/widgets/RecyclingList.h"

class RowLayout;

namespace CoreUI {

class PostInCollection;

// The ids of a row count up from its left tile.
struct CollectionRowData {
    int firstPost = 1;
};

// One row of the collection's grid.
// Refreshed behind a result screen, it empties the newest post's tile for the photo to fly into.
class CollectionRowItem : public ListCell {
public:
    static constexpr float HEIGHT = 340;

    void SetData(CollectionRowData row);
    void OnRefresh() override;

    void Describe(Fields& fields) override;

private:
    void FitToScreen();

    Ref<RowLayout> _layout;
    std::vector<Ref<PostInCollection>> _posts;
};

} // namespace CoreUI
