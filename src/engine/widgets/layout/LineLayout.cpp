#include "engine/widgets/layout/LineLayout.h"

#include "engine/content/Fields.h"
#include "engine/widgets/layout/Fitter.h"
#include "engine/widgets/layout/LayoutElement.h"

#include <algorithm>

float LineLayout::PreferredLength(int axis) const
{
    const std::vector<Box*> children = Children();
    float length = 0;
    for (const Box* child : children) {
        const float wanted = DemandOf(*child, axis).wanted;
        length = axis == _mainAxis ? length + wanted : std::max(length, wanted);
    }
    return length + (axis == _mainAxis ? Gaps(children.size()) : 0) + padding.Along(axis);
}

void LineLayout::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields("spacing", spacing)("childWidth", childWidth)("childHeight", childHeight)("reverse", reverse);
}

std::vector<LayoutGroup::Span> LineLayout::Divide(const std::vector<Box*>& children, int axis) const
{
    std::vector<Demand> demands;
    demands.reserve(children.size());
    for (const Box* child : children)
        demands.push_back(DemandOf(*child, axis));
    if (axis == _mainAxis)
        return DivideAlong(demands);

    std::vector<Span> spans;
    spans.reserve(children.size());
    const float room = InnerLength(axis);
    for (const Demand& demand : demands) {
        const float length = std::max(demand.least, demand.grows ? room : std::min(demand.wanted, room));
        spans.push_back({AlignedStart(length, axis), length});
    }
    return spans;
}

float LineLayout::Gaps(std::size_t children) const
{
    return children > 0 ? spacing * static_cast<float>(children - 1) : 0;
}

LineLayout::Demand LineLayout::DemandOf(const Box& child, int axis) const
{
    if (const Ref<Fitter> fitter = child.Get<Fitter>())
        if (const std::optional<float> fitted = fitter->FittedLength(axis))
            return {*fitted, *fitted};

    const ChildSize sizing = axis == X_AXIS ? childWidth : childHeight;
    const LayoutElement* element = LayoutElement::Of(child);
    const bool asks = element && element->AsksAlong(axis);
    const auto wanted = asks || sizing != ChildSize::Own ? LayoutElement::WantedLength(child, axis) : std::nullopt;
    const float least = asks ? element->minSize[axis] : 0;
    if (sizing == ChildSize::Fill)
        return {least, wanted.value_or(0), true};
    if (!wanted)
        return {child.Size()[axis], child.Size()[axis]};
    return {sizing == ChildSize::Own ? *wanted : least, *wanted};
}

std::vector<LayoutGroup::Span> LineLayout::DivideAlong(const std::vector<Demand>& demands) const
{
    float total = Gaps(demands.size());
    float slack = 0;
    float growers = 0;
    for (const Demand& demand : demands) {
        total += demand.wanted;
        slack += demand.wanted - demand.least;
        growers += demand.grows ? 1 : 0;
    }

    const float spare = InnerLength(_mainAxis) - total;
    const float squeeze = spare < 0 && slack > 0 ? std::min(-spare / slack, 1.f) : 0;
    const float share = spare > 0 && growers > 0 ? spare / growers : 0;
    float start = AlignedStart(total - squeeze * slack + share * growers, _mainAxis);

    std::vector<Span> spans(demands.size());
    for (std::size_t turn = 0; turn < demands.size(); ++turn) {
        const std::size_t i = reverse ? demands.size() - 1 - turn : turn;
        spans[i] = {start, Lerp(demands[i].wanted, demands[i].least, squeeze) + (demands[i].grows ? share : 0)};
        start += spans[i].length + spacing;
    }
    return spans;
}
