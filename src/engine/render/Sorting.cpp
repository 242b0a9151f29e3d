/*
 * Turns sorting layer names into ranks, so that places in the drawing order compare as two
 * numbers; the names come from the list that registers itself in `OnCreate`.
 */
#include "engine/render/Sorting.h"

#include "engine/base/PerRun.h"
#include "engine/content/Fields.h"

#include <algorithm>

namespace {

struct SceneLayers {
    Ref<SortingLayers> list;
};

} // namespace

SortKey Sorting::Key() const
{
    return {SortingLayers::RankOf(layer), order};
}

void Sorting::Describe(Fields& fields)
{
    fields("sortingLayer", layer)("order", order);
}

int SortingLayers::RankOf(std::string_view name)
{
    const SortingLayers* list = PerRun<SceneLayers>().list.Get();
    if (!list)
        return name == "Default" ? 0 : 1;
    // An unlisted name gets the list's size: with three layers, 3.
    return static_cast<int>(std::ranges::find(list->names, name) - list->names.begin());
}

void SortingLayers::Describe(Fields& fields)
{
    fields("names", names);
}

void SortingLayers::OnCreate()
{
    PerRun<SceneLayers>().list = this;
}
