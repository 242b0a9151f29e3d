#pragma once

#include "engine/base/Math.h"

#include <string_view>

// The one finger (the mouse is a finger too), for code that polls it.
// A press that lands on a TouchShield never shows here; its release does.
namespace Pointer {

// During this frame. A press and its release never share a frame.
bool WentDown();
bool IsHeld();
bool WentUp();

// Where the finger is, or was last. Screen points are pixels from the bottom left, as for cameras and canvases.
Vec2 ScreenPosition();
Vec2 WorldPosition();

// For the device, whose pixels count from the top left.
// What is fed waits its turn, so that even the briefest tap is seen going down and then up.
void FeedDown(Vec2 pixel);
void FeedMove(Vec2 pixel);
void FeedUp();
void FeedText(std::string_view utf8);
void FeedBackspace();
void FeedEnter();

// For the device: whether a text box is waiting for a keyboard.
bool WantsText();

// Between the device's pixels and the world, which every camera on the screen shows alike.
Vec2 PixelToWorld(Vec2 pixel);
Vec2 WorldToPixel(Vec2 point);

// For the engine: the frame's input phase, and its pointer events.
void BeginFrame();
void DeliverEvents();

} // namespace Pointer
