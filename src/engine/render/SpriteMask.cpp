/*
 * Changes one half of both ends of a mask's range, filling in whatever an open end lacks.
 */
#include "engine/render/SpriteMask.h"

#include "engine/content/Fields.h"

#include <limits>

void SpriteMask::SetOrderRange(int backOrder, int frontOrder)
{
    // An open end takes the "Default" layer.
    back = Sorting{back.value_or(Sorting()).layer, backOrder};
    front = Sorting{front.value_or(Sorting()).layer, frontOrder};
}

void SpriteMask::SetSortingLayer(const std::string& name)
{
    // An open end takes the extreme order, so that it still covers the whole layer.
    back = Sorting{name, back ? back->order : std::numeric_limits<int>::min()};
    front = Sorting{name, front ? front->order : std::numeric_limits<int>::max()};
}

void SpriteMask::Describe(Fields& fields)
{
    fields("sprite", _sprite)("cutoff", cutoff)("back", back)("front", front);
}
