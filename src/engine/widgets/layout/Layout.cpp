#include "engine/widgets/layout/Layout.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Canvas.h"

#include <algorithm>

namespace {

struct AllLayouts {
    std::vector<Ref<Layout>> list;
};

int DepthOf(const Node& node)
{
    const Ref<Node> parent = node.Parent();
    return parent ? DepthOf(*parent) + 1 : 0;
}

} // namespace

void Layout::Refresh(const Node& root)
{
    std::vector<Layout*> layouts;
    for (const auto& layout : root.GetAllInChildren<Layout>())
        if (layout->IsEnabled())
            layouts.push_back(layout.Get());
    ArrangeInOrder(layouts);
}

void Layout::RefreshAll()
{
    RunGuarded("layout", Canvas::FitAll);

    auto& all = PerRun<AllLayouts>().list;
    std::erase_if(all, [](const auto& layout) { return !layout; });
    std::vector<Layout*> layouts;
    for (const auto& layout : all)
        if (layout->IsActive())
            layouts.push_back(layout.Get());
    ArrangeInOrder(layouts);
}

void Layout::SetLength(Box& box, int axis, float length)
{
    Vec2 size = box.Size();
    if (size[axis] == length)
        return;
    size[axis] = length;
    box.SetSize(size);
}

void Layout::OnCreate()
{
    PerRun<AllLayouts>().list.emplace_back(this);
}

void Layout::ArrangeInOrder(const std::vector<Layout*>& layouts)
{
    std::vector<std::pair<int, Layout*>> turns;
    turns.reserve(layouts.size());
    for (Layout* layout : layouts)
        turns.emplace_back(2 * DepthOf(layout->GetNode()) + (layout->SizesOwnBox() ? 0 : 1), layout);
    std::ranges::stable_sort(turns, {}, [](const auto& turn) { return turn.first; });

    for (const int axis : {X_AXIS, Y_AXIS})
        for (const auto& turn : turns)
            RunGuarded("layout", [&] { turn.second->Arrange(axis); });
}
