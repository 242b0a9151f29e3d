/*
 * Turns the number of posts into a tile count and serves the list's rows from it. Init() names
 * this object as the list's source before it loads the count, since the reload depends on both.
 */
#include "screens/collection/CollectionScroller.h"

#include "core/data/DataBaseManager.h"
#include "engine/content/Fields.h"
#include "screens/collection/CollectionRowItem.h"

namespace CoreUI {

namespace {

constexpr int MIN_TILES = 30;
// After the posts, counting the row that they leave unfinished.
constexpr int SPARE_ROWS = 4;
// The page has room for one more, which is where the newest post is.
constexpr int ROWS_ABOVE_NEWEST = 3;

} // namespace

void CollectionScroller::Init()
{
    _scroller->SetSource(this);
    LoadLargeData();
}

void CollectionScroller::LoadLargeData()
{
    const int posts = Db().channel.NumberPosts.Get();
    // With 3 tiles to a row, 31 posts give (10 + 4) * 3 = 42 tiles, or 14 rows; 29 posts give the
    // minimum of 30.
    _tileCount = posts < MIN_TILES ? MIN_TILES : (posts / _tilesPerRow + SPARE_ROWS) * _tilesPerRow;
    _scroller->Reload();
}

void CollectionScroller::LoadSmallData()
{
    _tileCount = 0;
    _scroller->Reload();
}

void CollectionScroller::ScrollToNewest()
{
    _scroller->JumpTo(GetRowIndexOfNewItem());
}

int CollectionScroller::GetRowIndexOfNewItem() const
{
    // For 31 posts this is 10 - 3 = 7, and post 31 is in row 10. The max keeps a short channel at
    // row 0.
    return std::max(0, Db().channel.NumberPosts.Get() / _tilesPerRow - ROWS_ABOVE_NEWEST);
}

float CollectionScroller::CellSize(int) const
{
    return CollectionRowItem::HEIGHT;
}

Ref<ListCell> CollectionScroller::CellAt(RecyclingList& list, int index)
{
    const Ref<CollectionRowItem> row = list.TakeCell<CollectionRowItem>(_cellViewPrefab);
    row->GetNode().SetName("Cell " + std::to_string(index));
    // Row indices start at 0 but ids at 1, so row 2 begins with post 7.
    row->SetData({.firstPost = index * _tilesPerRow + 1});
    return row;
}

void CollectionScroller::Describe(Fields& fields)
{
    fields("scroller", _scroller)("cellViewPrefab", _cellViewPrefab)("tilesPerRow", _tilesPerRow);
}

} // namespace CoreUI
