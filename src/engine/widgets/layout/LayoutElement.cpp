#include "engine/widgets/layout/LayoutElement.h"

#include "engine/content/Fields.h"
#include "engine/widgets/layout/Measurable.h"

namespace {

std::optional<float> ContentLength(const Node& node, int axis)
{
    for (const auto& component : node.Components())
        if (const auto* content = dynamic_cast<const Measurable*>(component.get()); content && component->IsEnabled())
            return content->PreferredLength(axis);
    return std::nullopt;
}

} // namespace

Tween LayoutElement::TweenMinSize(Vec2 to, float seconds, Ease ease)
{
    return Tween::Property(
        *this, [this] { return minSize; }, [this](Vec2 size) { minSize = size; }, to, seconds, ease);
}

const LayoutElement* LayoutElement::Of(const Node& node)
{
    const LayoutElement* element = node.Get<LayoutElement>().Get();
    return element && element->IsEnabled() ? element : nullptr;
}

std::optional<float> LayoutElement::WantedLength(const Node& node, int axis)
{
    const LayoutElement* element = Of(node);
    if (!element || !element->AsksAlong(axis))
        return ContentLength(node, axis);
    const float preferred = element->preferredSize[axis];
    return std::max(element->minSize[axis], preferred > 0 ? preferred : ContentLength(node, axis).value_or(0));
}

void LayoutElement::Describe(Fields& fields)
{
    fields("minSize", minSize)("preferredSize", preferredSize)("ignore", ignore);
}
