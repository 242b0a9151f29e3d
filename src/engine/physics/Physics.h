#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

// What concerns all bodies and colliders at once.
namespace Physics {

constexpr float GRAVITY = 9.81f;

// Active, pressable colliders where they stand now, topmost first: by the draw order of their node's drawable, and
// then by tree order. One whose node draws nothing counts as order 0 of the default sorting layer.
std::vector<Ref<Collider>> Pressables();
Ref<Collider> PressableAt(Vec2 worldPoint, LayerMask layers = ~LayerMask(0));

void SetVelocityIterations(int count);

// For the engine: one fixed step with its callbacks; and, once a frame, moving nodes to where their bodies are.
void Step();
void ShowBodies();
// Before teardown, whose exits would reach listeners in a game that is half gone.
void ForgetContacts();

} // namespace Physics
