#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <string>

class Texture;

// A view of the world, centred on its node, that sees the nodes on its layers.
// Active cameras draw to the screen in order of depth; a capture camera is square and draws only when asked.
class Camera : public Component {
public:
    static constexpr float SCREEN_HALF_HEIGHT = 9.6f;

    // No layers means all of them.
    std::vector<std::string> layers;
    int depth = 0;
    float halfHeight = SCREEN_HALF_HEIGHT;
    bool capture = false;

    LayerMask SeenLayers() const;
    // The part of the world that it sees.
    Rect View() const;

    // Viewport points run from 0 to 1, screen points are pixels; both from the bottom left.
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ViewportToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;

    // What it sees now, on a clear background, active or not, as if it stood `offset` further along.
    // `Sprite::FromTexture` makes the result drawable, and `GetPicture` gives its pixels.
    Asset<Texture> Capture(int width, int height, Vec2 offset = Vec2(0)) const;

    // The cameras that draw to the screen, from back to front.
    static const std::vector<const Camera*>& OnScreen();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
