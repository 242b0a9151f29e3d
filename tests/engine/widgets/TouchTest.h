#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Box.h"
#include "support/EngineTest.h"

// A camera, a canvas that fills it, and a finger that goes through the device.
// Points are the canvas's: design pixels from its centre, y up.
class TouchTest : public EngineTest {
protected:
    TouchTest() { Make("Camera: {}"); }

    // Takes the canvas's list of children.
    void Show(const std::string& children)
    {
        canvas = Make("anchor: center\nCanvas: {}\nchildren:\n" + children);
        Step();
    }

    template <typename T>
    Ref<T> Get(std::string_view name) const
    {
        return canvas->Find(name)->Get<T>();
    }

    static Vec2 PixelOf(Vec2 point) { return Vec2(270, 480) + point * Vec2(0.5f, -0.5f); }

    void Down(Vec2 point) { Send(DeviceEvent::Kind::Press, point); }
    void Move(Vec2 point) { Send(DeviceEvent::Kind::Move, point); }
    void Up() { Send(DeviceEvent::Kind::Release, _finger); }

    void Tap(Vec2 point)
    {
        Down(point);
        Up();
    }

    // Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int frames = 10)
    {
        Down(from);
        for (int i = 1; i <= frames; ++i)
            Move(Lerp(from, to, static_cast<float>(i) / frames));
    }

    Ref<Node> canvas;

private:
    void Send(DeviceEvent::Kind kind, Vec2 point)
    {
        _finger = point;
        device.Post({kind, PixelOf(point)});
        Step();
    }

    Vec2 _finger{0};
};
