#pragma once

#include "engine/scene/Component.h"

#include <compare>
#include <string>

// A place in the order of drawing that compares as it draws: the greater is in front.
struct SortKey {
    int layerRank = 0;
    int order = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads a defaulted <=>
    auto operator<=>(const SortKey&) const = default;
};

// The same as content and code name it: a sorting layer and an order within it.
struct Sorting {
    std::string layer = "Default";
    int order = 0;

    SortKey Key() const;
    void Describe(Fields& fields);
};

// The scene's sorting layers, from back to front.
// Without this component there is only "Default"; a layer that is not listed is in front of all that are.
class SortingLayers : public Component {
public:
    std::vector<std::string> names;

    static int RankOf(std::string_view name);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
};
