#pragma once

#include "bake/art/Bitmap.h"
#include "bake/art/Path.h"

namespace bake {

// The outer edge of each sizeable island of pixels that are at least half opaque, as a polygon of few corners.
std::vector<Polyline> TraceOutlines(const Bitmap& bitmap);

} // namespace bake
