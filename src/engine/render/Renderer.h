#pragma once

#include "engine/render/Picture.h"

class Camera;

// Draws the scene: by camera, sorting layer, order, then tree order.
// Nothing touches the graphics context before one of these is called.
namespace Renderer {

// Draws the screen into the device's viewport, between black bars. Presenting it is the caller's job.
void DrawToWindow();

// Draws the screen at its own size, or what one camera would see of `view`, into a picture.
Picture DrawToPicture();
Picture Capture(const Camera& camera, const Rect& view, int width, int height);

// For measuring, the least that any frame costs: clears the window and blends one picture over the whole of it.
void DrawFloor();

// For measuring: waits until everything is really drawn, and counts the draw calls of the last frame.
void Finish();
int DrawCalls();

} // namespace Renderer
