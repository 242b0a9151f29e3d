/*
 * Builds an engine on a windowless device and advances it by hand in fixed slices of 1/60 second,
 * so what a test sees depends on the frames it asks for and not on how fast they run.
 */
#include "support/EngineTest.h"

#include "engine/content/Template.h"

#include <cmath>
#include <filesystem>

namespace {

constexpr float FRAMES_PER_SECOND = 60;

} // namespace

// The content folder is looked up beside the running executable, through Linux's /proc, so the
// working directory does not matter.
EngineTest::EngineTest(int width, int height)
    : engine(device, {.contentFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content",
                      .width = width,
                      .height = height})
{
}

void EngineTest::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        engine.RunFrame(1 / FRAMES_PER_SECOND);
}

void EngineTest::StepSeconds(float seconds)
{
    // Rounding keeps a product just under a whole number from losing a frame: 2.25 seconds are 135
    // frames.
    Step(static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND)));
}

Ref<Node> EngineTest::Make(const std::string& yaml, const Ref<Node>& parent)
{
    return Template(Data::Parse(yaml, "test.yaml")).Instantiate(parent);
}

testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance)
{
    if (Distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near (" << expected.x << ", "
                                       << expected.y << ")";
}
