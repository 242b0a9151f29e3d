#include "sdk/SdkComponents.h"

#include "engine/content/Registry.h"

void RegisterSdkComponents()
{
    Registry::Add<>();
}
