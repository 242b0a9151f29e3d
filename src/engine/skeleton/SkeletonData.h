#pragma once

#include "engine/content/Content.h"
#include "engine/skeleton/Animation.h"

#include <optional>

class Sprite;

// A rig and its animations, from "skeletons/<path>.yaml" (see docs/content.md).
// It always has a bone "root", and a skin and an empty animation named "default".
struct SkeletonData {
    static constexpr std::string_view DEFAULT = "default";

    // Parents come before their children.
    struct Bone {
        std::string name;
        int parent = -1;
    };

    // A place for one sprite at a time, on a bone. Slots come in drawing order.
    struct Slot {
        std::string name;
        int bone = 0;
        Placement placement;
        std::optional<int> order;
        // The names that skins fill with sprites. The first is the slot's own.
        std::vector<std::string> attachments;
    };

    struct Attachment {
        int slot = 0;
        int index = 0;
        Asset<Sprite> sprite;
        // From the sprite to its bone, in design pixels.
        Affine toBone;
    };

    struct Skin {
        std::string name;
        std::vector<Attachment> attachments;
    };

    struct Mix {
        std::string from, to;
        float seconds = 0;
    };

    static bool Exists(const std::string& path);
    static Asset<SkeletonData> Read(const std::string& path);
    static Asset<SkeletonData> From(const Data& document);

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    Pose setup;
    // "default" comes first in both.
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    float defaultMix = 0;
    std::vector<Mix> mixes;
};

// Where the bone, slot, skin or animation of that name is in its list.
template <typename Named>
std::optional<int> IndexOfName(const std::vector<Named>& list, std::string_view name)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name)
            return static_cast<int>(i);
    return std::nullopt;
}
