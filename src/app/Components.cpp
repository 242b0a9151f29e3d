/*
 * Registers the components of the whole game by calling the registration function of each area:
 * core, SDK, interface, minigames, stream and screens.
 */
#include "app/Components.h"

#include "core/CoreComponents.h"
#include "minigames/MinigameComponents.h"
#include "screens/ScreenComponents.h"
#include "sdk/SdkComponents.h"
#include "stream/StreamComponents.h"
#include "ui/UiComponents.h"

void RegisterGameComponents()
{
    RegisterCoreComponents();
    RegisterSdkComponents();
    RegisterUiComponents();
    RegisterMinigameComponents();
    RegisterStreamComponents();
    RegisterScreenComponents();
}
