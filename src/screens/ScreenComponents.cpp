#include "screens/ScreenComponents.h"

#include "engine/content/Registry.h"

void RegisterScreenComponents()
{
    Registry::Add<>();
}
