#pragma once

// The colour formats that a picture may be drawn into, and whether this device can draw into them.
enum class RenderFormat { Rgba16, Rgba8, Rgba16F, Rgb565, R11G11B10F, Rgba32F };

// Asks the graphics driver, starting it if need be; what it has bound stays bound.
bool CanRenderTo(RenderFormat format);
