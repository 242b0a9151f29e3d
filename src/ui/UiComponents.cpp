#include "ui/UiComponents.h"

#include "engine/content/Registry.h"

void RegisterUiComponents()
{
    Registry::Add<>();
}
