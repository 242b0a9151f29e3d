#pragma once

#include "engine/base/Math.h"

// The game's picture in pixels. It is fixed for a run: a window of another size shows it scaled and letterboxed.
namespace Screen {

int Width();
int Height();
Vec2 Size();
// Width over height.
float Aspect();

// For the engine, at the start of a run.
void SetSize(int width, int height);

} // namespace Screen
