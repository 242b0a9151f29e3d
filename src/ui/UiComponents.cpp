#include "ui/UiComponents.h"

#include "engine/content/Registry.h"
#include "ui/effects/RewardEffectController.h"
#include "ui/effects/RewardEffectItem.h"
#include "ui/flow/TransitionUiScreen.h"
#include "ui/flow/UIManager.h"
#include "ui/loading/LoadingParts.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/spawner/UISpawner.h"
#include "ui/widgets/MoneyUIController.h"

void RegisterUiComponents()
{
    using namespace CoreUI;
    Registry::Add<UIManager, UISpawner, TransitionUiScreen>();
    Registry::Add<LoadingScreen, LoadingProcess, LoadingText, LoadingChangeIcon>();
    Registry::Add<MoneyUIController, RewardEffectController, RewardEffectItem>();
}
