#pragma once

#include "engine/render/Batcher.h"

#include <array>

// The renderer's one shader, in a variant for each kind of draw call, so that none does more than it must.
// A variant is compiled when it is first needed.
class Shaders {
public:
    Shaders() = default;
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;
    ~Shaders();

    // Also binds the call's textures. `level` is the call's, or MIXED_LEVELS.
    void Use(const Batcher::State& state, int level, Vec2 targetSize);

private:
    enum Feature { Textured = 1, Cutout = 2, Masked = 4, Feathered = 8, Leveled = 16, VariantCount = 32 };

    struct Program {
        unsigned handle = 0;
        int targetSize = -1, cutoff = -1, outside = -1, toMask = -1, maskSource = -1, toQuad = -1;
    };

    static Program Link(int features);

    std::array<Program, VariantCount> _programs;
};
