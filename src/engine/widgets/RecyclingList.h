#pragma once

#include "engine/content/Template.h"

#include <map>

class RecyclingList;
class ScrollView;

// The base of the component at the root of a cell's template.
// A cell serves one index after another, so filling it must set all that can differ.
class ListCell : public Component {
public:
    // -1 while it is not in view.
    int Index() const { return _index; }

    // When the list is asked to refresh its visible cells.
    virtual void OnRefresh() {}

private:
    friend class RecyclingList;

    int _index = -1;
    Asset<Template> _madeFrom;
};

// What a recycling list shows. The count is read at a reload; a cell is asked for as it comes into view.
class ListSource {
public:
    virtual int CellCount() const = 0;
    // Along the scrolling axis.
    virtual float CellSize(int index) const = 0;
    // Takes a cell from `list.TakeCell` and fills it.
    virtual Ref<ListCell> CellAt(RecyclingList& list, int index) = 0;

protected:
    ~ListSource() = default;
};

// A list of any length that keeps only the cells in view, from the top or from the left.
// It drives the ScrollView on its node, whose content it sizes and fills; cells stretch across the other axis.
class RecyclingList : public Component {
public:
    float spacing = 0;
    // Before the first cell and after the last.
    float paddingStart = 0;
    float paddingEnd = 0;

    // A component that is also a ListSource. Nothing shows until the next reload.
    template <std::derived_from<ListSource> Source>
    void SetSource(Source* source)
    {
        _source = source;
    }

    // Reads the source anew and goes back to the start.
    void Reload();
    // At once, puts the cell at the start of the view, or as near as the list's end allows.
    void JumpTo(int index);
    void RefreshVisible() const;

    int Count() const { return _count; }
    std::vector<Ref<ListCell>> VisibleCells() const;
    ScrollView& Scroll() const;

    // For the source: an active copy of the template, a used one if there is one to spare.
    template <std::derived_from<ListCell> Cell = ListCell>
    Ref<Cell> TakeCell(const Asset<Template>& cellTemplate)
    {
        return TakeAnyCell(cellTemplate).As<Cell>();
    }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    int Axis() const;
    Vec2 Forward() const;
    void PinToStart(Box& box, float distance, float length) const;
    void MeasureAround(int index);
    void FollowView();
    void ScrollTo(float distance);
    float ViewStart() const;
    void ShowCellsInView();
    void Show(int index, ListSource& source);
    void Place(const ListCell& cell) const;
    void RecycleOutside(int first, int end);
    Ref<ListCell> TakeAnyCell(const Asset<Template>& cellTemplate);

    Ref<Component> _source;
    int _count = 0;
    // The content spans only a stretch of a very long list, which keeps it quick and its positions exact.
    // These are the stretch's first cell, and each of its cells measured from the content's start.
    int _first = 0;
    std::vector<float> _starts;
    std::vector<float> _ends;
    std::map<int, Ref<ListCell>> _visible;
    std::vector<Ref<ListCell>> _spare;
};
