#include "engine/EngineComponents.h"

#include "engine/content/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

void RegisterEngineComponents()
{
    // Drawing
    Registry::Add<Camera, SortingLayers, SpriteRenderer, SpriteMask, MaskScope, Particles>();

    // Canvases and layout

    // Controls

    // Physics and sound

    // Skeletons
}
