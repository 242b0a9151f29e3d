/*
 * Creates a single node from its lower-case template keys and places it. MakeNode decides between
 * a plain Node and a Box, then sets what both have in common. PlaceBox turns anchors, pivot, size
 * and margins into the values a Box stores. Keys are read without a scope, so none of them can
 * refer to another node.
 */
#include "engine/content/NodeKeys.h"

#include "engine/content/Fields.h"

#include <algorithm>

namespace {

constexpr std::string_view PLAIN_KEYS[] = {"tag", "active", "layer", "position", "rotation", "scale"};
// Any one of these keys turns a node into a Box. "position" is left out because both kinds of node
// have it.
constexpr std::string_view BOX_KEYS[] = {"anchor", "size", "pivot", "margin"};

struct NamedAnchor {
    std::string_view name;
    Rect anchors;
};

// The corners are fractions of the parent, with y = 1 at the top. Where both agree on an axis the
// box hangs on a point, and where they differ it stretches.
constexpr NamedAnchor NAMED_ANCHORS[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},       {"stretch-right", {{1, 0}, {1, 1}}},
};

template <typename T>
T ValueOr(const Data& keys, std::string_view key, T fallback)
{
    // The type of the fallback decides how the value is read, so 0.0f asks for a float and Vec2(0)
    // for a vector.
    const Data* value = keys.Find(key);
    return value ? ReadValue<T>(*value) : fallback;
}

// Four numbers, or what a vector may be for both corners alike.
Rect ReadCorners(const Data& data)
{
    // [1, 2, 3, 4] gives the corners (1, 2) and (3, 4), while [5, 10] gives (5, 10) twice. A list
    // of any other length fails in the vector reader.
    if (!data.IsList() || data.Items().size() != 4)
        return {ReadValue<Vec2>(data), ReadValue<Vec2>(data)};
    const auto numbers = ReadValue<std::vector<float>>(data);
    return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

Rect ReadAnchors(const Data& data)
{
    if (!data.IsScalar())
        return ReadCorners(data);
    const auto* named = std::ranges::find(NAMED_ANCHORS, data.Text(), &NamedAnchor::name);
    if (named == std::end(NAMED_ANCHORS))
        data.Fail("unknown anchor \"" + data.Text() + "\"");
    return named->anchors;
}

void PlaceBox(Box& box, const Data& keys)
{
    if (const Data* anchor = keys.Find("anchor")) {
        const Rect anchors = ReadAnchors(*anchor);
        box.SetAnchors(anchors.min, anchors.max);
    }
    // The anchors must be set before this, since the span decides which axes stretch.
    const Vec2 span = box.AnchorMax() - box.AnchorMin();
    const Vec2 pivot = ValueOr(keys, "pivot", box.Pivot());
    Vec2 position = ValueOr(keys, "position", Vec2(0));
    // Without a "size" key, an axis on a point keeps the box's own size and a stretched one gets
    // 0.
    Vec2 size = ValueOr(keys, "size", box.OwnSize() * Vec2(span.x == 0, span.y == 0));

    if (const Data* marginData = keys.Find("margin")) {
        const Rect margin = ReadCorners(*marginData);
        // On stretched axes a margin replaces both size and position, and on the others it has no
        // effect. Margins of 10 and 20 with a pivot of 0.5 give the size -30 and the position -5.
        for (const int axis : {0, 1}) {
            if (span[axis] == 0)
                continue;
            size[axis] = -margin.min[axis] - margin.max[axis];
            position[axis] = Lerp(margin.min[axis], -margin.max[axis], pivot[axis]);
        }
    }
    box.SetPivot(pivot);
    box.SetOwnSize(size);
    box.SetAnchoredPosition(position);
}

} // namespace

bool IsNodeKey(std::string_view key)
{
    return std::ranges::count(PLAIN_KEYS, key) + std::ranges::count(BOX_KEYS, key) > 0;
}

std::unique_ptr<Node> MakeNode(std::string name, const Data& keys, bool parentIsBox)
{
    std::unique_ptr<Node> node;
    // A child of a Box becomes a Box even with no box keys, so "position" is then its anchored
    // position.
    if (parentIsBox || std::ranges::any_of(BOX_KEYS, [&](std::string_view key) { return keys.Find(key); })) {
        node = std::make_unique<Box>(std::move(name));
        PlaceBox(*node->AsBox(), keys);
    } else {
        node = std::make_unique<Node>(std::move(name));
        node->SetPosition(ValueOr(keys, "position", Vec2(0)));
    }

    node->SetRotation(ValueOr(keys, "rotation", 0.0f));
    node->SetScale(ValueOr(keys, "scale", Vec2(1)));
    node->SetTag(ValueOr(keys, "tag", std::string()));
    node->SetActive(ValueOr(keys, "active", true));
    // Without the key SetLayer is not called, so the node keeps the layer it was constructed with.
    if (const Data* layer = keys.Find("layer"))
        node->SetLayer(layer->Text());
    return node;
}
