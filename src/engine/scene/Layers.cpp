/*
 * Hands out one bit per layer name, in the order the names are first asked for.
 */
#include "engine/scene/Layers.h"

#include "engine/base/PerRun.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct LayerNames {
    std::vector<std::string> names{"Default"};
};

} // namespace

LayerMask LayerNamed(std::string_view name)
{
    auto& names = PerRun<LayerNames>().names;
    // An unknown name gives the index one past the end: with only "Default" listed, a new name
    // gets index 1 and mask 2.
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index >= std::numeric_limits<LayerMask>::digits)
        throw std::length_error("there is no room for the layer \"" + std::string(name) + "\"");
    if (index == std::ssize(names))
        names.emplace_back(name);
    return LayerMask{1} << index;
}
