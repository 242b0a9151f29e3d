#include "stream/StreamComponents.h"

#include "engine/content/Registry.h"

void RegisterStreamComponents()
{
    Registry::Add<>();
}
