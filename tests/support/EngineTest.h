#pragma once

#include "engine/Engine.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/WindowlessDevice.h"
#include "engine/scene/Node.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

// A running engine with the baked content and an empty scene, stepped at 60 frames a second.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(int width = 540, int height = 960);

    void Step(int frames = 1);
    void StepSeconds(float seconds);

    // Instantiates a template written in the test, which errors call "test.yaml".
    static Ref<Node> Make(const std::string& yaml, const Ref<Node>& parent = {});

    LogWatch log;
    TemporaryFolder dataFolder;
    WindowlessDevice device{dataFolder.Path()};
    Engine engine;
};

testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 1e-3f);
