#include "engine/EngineComponents.h"

#include "engine/content/Registry.h"

void RegisterEngineComponents()
{
    // Drawing

    // Canvases and layout

    // Controls

    // Physics and sound

    // Skeletons
}
