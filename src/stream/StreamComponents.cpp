#include "stream/StreamComponents.h"

#include "engine/content/Registry.h"
#include "stream/results/LiveStreamEndedScreen.h"
#include "stream/results/WinScreen.h"

using namespace CoreUI;

void RegisterStreamComponents()
{
    Registry::Add<WinScreen, LiveStreamEndedScreen, PhotoPost>();
}
