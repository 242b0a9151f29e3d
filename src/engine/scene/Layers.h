#pragma once

#include <cstdint>
#include <string_view>

// A set of the named layers that nodes are on and cameras see.
using LayerMask = std::uint32_t;

constexpr LayerMask DEFAULT_LAYER = 1;

// A layer exists from the first time it is named; "Default" always does.
LayerMask LayerNamed(std::string_view name);
