#pragma once

#include "engine/render/DrawContext.h"

enum class CanvasMode {
    // The design space, fitted to the screen and filling the camera whatever its parents do.
    Screen,
    // Stays where its node is. A unit is a design pixel, so in the world the node wants a scale of 0.01.
    World,
    // A part of the canvas above it that has a sorting of its own.
    Nested,
};

// The surface that interface boxes live on. Its node is a Box.
// All under it draws in tree order, at the canvas's sorting.
class Canvas : public DrawScope {
public:
    static constexpr Vec2 DESIGN_SIZE{1080, 1920};

    // The design space, grown along one axis to the screen's shape; and how much taller for its width than the design
    // that is, above 1 on a screen narrower than the design's shape.
    static Vec2 FittedSize();
    static float FitFactor();

    CanvasMode Mode() const { return _mode; }
    Vec2 Size() const;

    // Without a camera of its own it has that of the canvas above, or is drawn by those that see its layer.
    const Ref<Camera>& GetCamera() const { return _camera; }
    void SetCamera(Ref<Camera> camera);

    const Sorting& GetSorting() const { return _sorting; }
    void SetOrder(int order) { _sorting.order = order; }
    void SetSortingLayer(std::string name) { _sorting.layer = std::move(name); }

    // Canvas points count from its pivot, a screen canvas's centre; screen points are pixels from the bottom left.
    Vec2 WorldToCanvas(Vec2 point) const;
    Vec2 CanvasToWorld(Vec2 point) const;
    Vec2 ScreenToCanvas(Vec2 point) const;
    Vec2 CanvasToScreen(Vec2 point) const;

    // For the engine: puts back the screen canvases whose parents have moved.
    static void FitAll();

    void Apply(DrawContext& context) const override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Rect View() const;
    void Fit() const;

    CanvasMode _mode = CanvasMode::Screen;
    Ref<Camera> _camera;
    Sorting _sorting;
};
