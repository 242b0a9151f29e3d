#include "engine/widgets/layout/LayoutGroup.h"

#include "engine/content/Fields.h"
#include "engine/widgets/layout/LayoutElement.h"

// [left, bottom, right, top], [sides, top and bottom], or one number for all four.
template <>
struct FieldType<Padding> {
    static void Read(Padding& padding, const Data& data, Node*)
    {
        if (data.IsList() && data.Items().size() == 4) {
            const auto sides = ReadValue<std::vector<float>>(data);
            padding = {sides[0], sides[1], sides[2], sides[3]};
        } else {
            const auto both = ReadValue<Vec2>(data);
            padding = {both.x, both.y, both.x, both.y};
        }
    }
};

namespace {

// Anchors one axis to the left or top edge, and tells whether that changed anything.
bool AnchorToStart(Box& box, int axis)
{
    Vec2 min = box.AnchorMin();
    Vec2 max = box.AnchorMax();
    const float start = axis == X_AXIS ? 0 : 1;
    if (min[axis] == start && max[axis] == start)
        return false;
    min[axis] = max[axis] = start;
    box.SetAnchors(min, max);
    return true;
}

} // namespace

void LayoutGroup::Describe(Fields& fields)
{
    fields("padding", padding)("align", align);
}

std::vector<Box*> LayoutGroup::Children() const
{
    const Node& node = GetNode();
    std::vector<Box*> children;
    children.reserve(node.ChildCount());
    for (int i = 0; i < node.ChildCount(); ++i) {
        Box* box = node.Child(i).AsBox();
        if (!box || !box->IsActive())
            continue;
        if (const LayoutElement* element = LayoutElement::Of(*box); !element || !element->ignore)
            children.push_back(box);
    }
    return children;
}

float LayoutGroup::InnerLength(int axis) const
{
    return GetBox().Size()[axis] - padding.Along(axis);
}

float LayoutGroup::AlignedStart(float length, int axis) const
{
    const Vec2 fractions = AlignFractions(align);
    return (InnerLength(axis) - length) * (axis == X_AXIS ? fractions.x : 1 - fractions.y);
}

void LayoutGroup::Arrange(int axis)
{
    const std::vector<Box*> children = Children();
    const std::vector<Span> spans = Divide(children, axis);
    std::vector<Place>& places = _places[axis];
    places.resize(children.size());

    for (std::size_t i = 0; i < children.size(); ++i) {
        Box& child = *children[i];
        const auto [start, length] = spans[i];
        const bool reanchored = AnchorToStart(child, axis);
        SetLength(child, axis, length);

        const float lowEdge = axis == X_AXIS ? padding.left + start : -(padding.top + start + length);
        Vec2 position = child.AnchoredPosition();
        position[axis] = lowEdge + length * child.Pivot()[axis];
        if (reanchored || places[i].child.Get() != &child || places[i].position != position[axis]) {
            places[i] = {child, position[axis]};
            child.SetAnchoredPosition(position);
        }
    }
}

void LayoutGroup::OnEnable()
{
    for (auto& places : _places)
        places.clear();
}
