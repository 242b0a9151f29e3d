/*
 * Shows a long list through a few cells, reusing those that leave the view for those that enter
 * it. A reload or jump measures up to 1024 cells around an index, sizes the content to them and
 * scrolls; each late frame, and each `moved` of the scroll view, then compares the view with the
 * measured edges to recycle and show cells. FollowView measures again once the first cell in view
 * comes near an end of the stretch. `_starts` and `_ends` count from `_first`, while `_visible` is
 * keyed by the list's own index.
 */
#include "engine/widgets/RecyclingList.h"

#include "engine/content/Fields.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace {

constexpr int STRETCH_CELLS = 1024;

} // namespace

void RecyclingList::Reload()
{
    // An empty range, so every cell goes to the spares and is filled again, even if its index
    // stays in view.
    RecycleOutside(0, 0);
    const auto* source = dynamic_cast<const ListSource*>(_source.Get());
    _count = source ? source->CellCount() : 0;
    MeasureAround(0);
    ScrollTo(0);
}

void RecyclingList::JumpTo(int index)
{
    if (_count == 0)
        return;
    index = std::clamp(index, 0, _count - 1);
    MeasureAround(index);
    // Less the padding, so a cell in mid-list keeps `paddingStart` of room before it, and cell 0
    // gives a distance of 0.
    ScrollTo(_starts[index - _first] - paddingStart);
}

void RecyclingList::RefreshVisible() const
{
    for (const Ref<ListCell>& cell : VisibleCells())
        if (cell)
            cell->OnRefresh();
}

std::vector<Ref<ListCell>> RecyclingList::VisibleCells() const
{
    std::vector<Ref<ListCell>> cells;
    for (const auto& [index, cell] : _visible)
        if (cell)
            cells.push_back(cell);
    return cells;
}

ScrollView& RecyclingList::Scroll() const
{
    return *GetNode().Get<ScrollView>();
}

void RecyclingList::Describe(Fields& fields)
{
    fields("spacing", spacing)("paddingStart", paddingStart)("paddingEnd", paddingEnd);
}

void RecyclingList::OnCreate()
{
    // The scroll view's late hook may come after this component's.
    Scroll().moved.Connect(this, [this](Vec2) { ShowCellsInView(); });
}

void RecyclingList::OnLateFrame()
{
    ShowCellsInView();
    FollowView();
}

int RecyclingList::Axis() const
{
    return Scroll().horizontal ? 0 : 1;
}

Vec2 RecyclingList::Forward() const
{
    return Axis() == 0 ? Vec2(1, 0) : Vec2(0, -1);
}

// `distance` runs from the parent's start to the box's near edge, so the pivot's share of the
// length is added: a vertical cell at 220, 100 long with its pivot at 0.5, is anchored at y =
// -270.
void RecyclingList::PinToStart(Box& box, float distance, float length) const
{
    if (Axis() == 0) {
        box.SetAnchors({0, 0}, {0, 1});
        box.SetOwnSize({length, 0});
        distance += length * box.Pivot().x;
    } else {
        box.SetAnchors({0, 1}, {1, 1});
        box.SetOwnSize({0, length});
        distance += length * (1 - box.Pivot().y);
    }
    box.SetAnchoredPosition(Forward() * distance);
}

void RecyclingList::MeasureAround(int index)
{
    const auto* source = dynamic_cast<const ListSource*>(_source.Get());
    const int length = source ? std::min(_count, STRETCH_CELLS) : 0;
    // Centres the stretch on the index, held within the list: of 5000 cells, index 3000 gives 2488
    // to 3511, and index 100 gives 0 to 1023.
    _first = std::clamp(index - length / 2, 0, _count - length);
    _starts.clear();
    _ends.clear();
    for (int cell = 0; cell < length; ++cell) {
        _starts.push_back(cell == 0 ? paddingStart : _ends.back() + spacing);
        _ends.push_back(_starts.back() + source->CellSize(_first + cell));
    }

    // With its pivot at the start, a list too short to scroll rests there.
    Box& content = *Scroll().content;
    content.SetPivot({0, 1});
    PinToStart(content, 0, _ends.empty() ? 0 : _ends.back() + paddingEnd);

    // Cells off the stretch must go before the rest are placed, as Place would find no edges for
    // them and `at` would throw.
    RecycleOutside(_first, _first + length);
    for (const Ref<ListCell>& cell : VisibleCells())
        Place(*cell);
}

void RecyclingList::FollowView()
{
    // A drag counts from where it began, so the content must not move under it.
    if (!_source || _visible.empty() || Scroll().IsDragging())
        return;
    const int index = _visible.begin()->first;
    const bool nearsStart = _first > 0 && index < _first + STRETCH_CELLS / 4;
    const bool nearsEnd = _first + STRETCH_CELLS < _count && index > _first + STRETCH_CELLS * 3 / 4;
    if (!nearsStart && !nearsEnd)
        return;

    // How far the view is into its first cell is carried over the measuring, so the shift of the
    // edges does not show.
    const float intoCell = ViewStart() - _starts[index - _first];
    MeasureAround(index);
    Scroll().content->SetAnchoredPosition(-Forward() * (_starts[index - _first] + intoCell));
}

float RecyclingList::ViewStart() const
{
    return -(Scroll().content->AnchoredPosition() * Forward())[Axis()];
}

void RecyclingList::ScrollTo(float distance)
{
    ScrollView& scroll = Scroll();
    const float furthest = std::max((scroll.content->Size() - scroll.Viewport().Size())[Axis()], 0.f);
    scroll.KillTweens();
    scroll.StopMovement();
    scroll.content->SetAnchoredPosition(-Forward() * std::min(distance, furthest));
    ShowCellsInView();
}

void RecyclingList::ShowCellsInView()
{
    auto* source = dynamic_cast<ListSource*>(_source.Get());
    if (!source)
        return;
    const float viewStart = ViewStart();
    const float viewEnd = viewStart + Scroll().Viewport().Size()[Axis()];
    // From the first cell that ends past the view's start, up to the first that starts at or past
    // its end: with cells 100 long, 10 apart and no padding, a view from 100 to 330 shows cells 1
    // and 2.
    const int first = _first + static_cast<int>(std::ranges::upper_bound(_ends, viewStart) - _ends.begin());
    const int end = _first + static_cast<int>(std::ranges::lower_bound(_starts, viewEnd) - _starts.begin());

    // Recycled before new cells are shown, so that the same scroll can reuse them.
    RecycleOutside(first, end);
    for (int index = first; index < end; ++index)
        if (!_visible.contains(index))
            Show(index, *source);
}

void RecyclingList::Show(int index, ListSource& source)
{
    // Claimed first, so that a source that fails is not asked again every frame.
    _visible[index] = nullptr;
    const Ref<ListCell> cell = source.CellAt(*this, index);
    cell->_index = index;
    Place(*cell);
    _visible[index] = cell;
}

void RecyclingList::Place(const ListCell& cell) const
{
    const int place = cell._index - _first;
    PinToStart(cell.GetBox(), _starts.at(place), _ends.at(place) - _starts.at(place));
}

void RecyclingList::RecycleOutside(int first, int end)
{
    const auto isOutside = [&](int index) { return index < first || index >= end; };
    for (const Ref<ListCell>& cell : VisibleCells()) {
        if (cell && isOutside(cell->_index)) {
            cell->_index = -1;
            _spare.push_back(cell);
            cell->SetNodeActive(false);
        }
    }
    // Also drops claims that never got a cell, so their index is asked for again when it next
    // comes into view.
    std::erase_if(_visible, [&](const auto& entry) { return isOutside(entry.first); });
}

Ref<ListCell> RecyclingList::TakeAnyCell(const Asset<Template>& cellTemplate)
{
    Ref<ListCell> cell;
    const auto spare =
        std::ranges::find_if(_spare, [&](const auto& other) { return other && other->_madeFrom == cellTemplate; });
    if (spare != _spare.end()) {
        cell = *spare;
        _spare.erase(spare);
    } else {
        cell = cellTemplate->Instantiate<ListCell>(Scroll().content);
        cell->_madeFrom = cellTemplate;
    }
    cell->SetNodeActive(true);
    return cell;
}
