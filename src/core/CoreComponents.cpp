#include "core/CoreComponents.h"

#include "engine/content/Registry.h"

void RegisterCoreComponents()
{
    Registry::Add<>();
}
