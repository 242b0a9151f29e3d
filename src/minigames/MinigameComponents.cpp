#include "minigames/MinigameComponents.h"

#include "engine/content/Registry.h"

void RegisterMinigameComponents()
{
    Registry::Add<>();
}
