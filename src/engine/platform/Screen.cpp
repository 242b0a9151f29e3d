/*
 * Keeps the picture's size in one per-run record, which SetSize replaces whole and the getters
 * read.
 */
#include "engine/platform/Screen.h"

#include "engine/base/PerRun.h"

namespace {

struct ScreenSize {
    int width = 540, height = 960;
};

} // namespace

int Screen::Width()
{
    return PerRun<ScreenSize>().width;
}

int Screen::Height()
{
    return PerRun<ScreenSize>().height;
}

Vec2 Screen::Size()
{
    return {Width(), Height()};
}

float Screen::Aspect()
{
    // The default 540 by 960 gives 0.5625.
    return Size().x / Size().y;
}

void Screen::SetSize(int width, int height)
{
    PerRun<ScreenSize>() = {width, height};
}
