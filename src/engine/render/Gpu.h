#pragma once

#include "engine/render/Shaders.h"

struct Viewport;

// The renderer's OpenGL ES half: its shaders and vertex buffer, and the calls that draw batches with them.
// It needs the graphics context for as long as it lives.
class Gpu {
public:
    Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    // Clears the window to black where the batches do not paint it all, and draws within the viewport.
    void DrawToWindow(const Batcher& batches, const Viewport& viewport);
    Picture DrawToPicture(const Batcher& batches, int width, int height, Color background);
    void Finish() const;

private:
    void Draw(const Batcher& batches, const Viewport& viewport, Color background);
    void WarmUpDriver();
    // The same for every call, the warm-up's included, so that it sets the driver's state as the frames do.
    void DrawCall(const Batcher::State& state, int level, Vec2 targetSize, int firstVertex, int vertexCount);
    void UseStencil(const Batcher::State& state);

    Shaders _shaders;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    // Which round of the stencil's 255 values the buffer was last wiped for.
    int _stencilRound = -1;
};
