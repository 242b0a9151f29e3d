/*
 * Feeds shelf units to a recycling list, which asks for the count, the size and the cell of each
 * index. The loaders change _shelves first and reload the list afterwards, so that it never asks
 * about stale units.
 */
#include "screens/minimart/MinimartShelvesList.h"

#include "engine/content/Fields.h"
#include "screens/minimart/MinimartScreen.h"
#include "screens/minimart/MinimartShelves.h"

#include <algorithm>

namespace CoreUI {

void MinimartShelvesList::Init()
{
    _list->SetSource(this);
    LoadShelves();
}

void MinimartShelvesList::LoadShelves()
{
    _shelves.clear();
    _mul = MinimartScreen::GetMulValue();
    if (const Asset<MinimartData> data = Content::Find<MinimartData>("Minimart/MinimartData")) {
        const int count = std::min<int>(SHOWN_SHELVES, static_cast<int>(data->shelves.size()));
        _shelves.assign(data->shelves.begin(), data->shelves.begin() + count);
    }
    _list->Reload();
}

void MinimartShelvesList::LoadNothing()
{
    _shelves.clear();
    _list->Reload();
}

// Widths repeat when there are more units than entries; with the default ten, index 12 uses entry
// 2, so 1266 times _mul. An empty table gives 0.
float MinimartShelvesList::CellSize(int index) const
{
    return _shelvesWid.empty() ? 0 : _mul * _shelvesWid[static_cast<size_t>(index) % _shelvesWid.size()];
}

Ref<ListCell> MinimartShelvesList::CellAt(RecyclingList& list, int index)
{
    const Ref<MinimartShelves> cell = list.TakeCell<MinimartShelves>(_cellViewPrefab);
    cell->GetNode().SetName("Cell " + std::to_string(index));
    cell->SetData({index, _shelves.at(index), _mul});
    return cell;
}

void MinimartShelvesList::Describe(Fields& fields)
{
    fields("list", _list)("cellViewPrefab", _cellViewPrefab)("shelvesWid", _shelvesWid);
}

} // namespace CoreUI
