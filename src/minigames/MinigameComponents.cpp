/*
 * Hands the minigames' component classes to `Registry::Add`: the shared bar and tools first, then
 * the screens around a game, then the dishes with their own parts. A new component of a minigame
 * belongs in one of these lists.
 */
#include "minigames/MinigameComponents.h"

#include "engine/content/Registry.h"
#include "minigames/base/OptionBar.h"
#include "minigames/base/Rotater.h"
#include "minigames/base/TapTool.h"
#include "minigames/bingsu/BingsuController.h"
#include "minigames/bobatea/BobaTeaController.h"
#include "minigames/bobatea/BobaTeaIce.h"
#include "minigames/burger/BurgerController.h"
#include "minigames/curry/CurryController.h"
#include "minigames/hud/CompleteScreen.h"
#include "minigames/hud/GamePlayProgressBar.h"
#include "minigames/hud/GameScreen.h"
#include "minigames/icecream/IceCreamController.h"
#include "minigames/spicynoodle/SpicyNoodleController.h"
#include "minigames/tanghulu/TanghuluController.h"
#include "minigames/tanghulu/TanghuluFruit.h"

void RegisterMinigameComponents()
{
    using namespace GamePlay;
    // `BaseGameplayOptionItem` comes in through OptionBar.h. `BaseGamePlay` is not listed, as its
    // pure virtual methods keep it from being created by itself.
    Registry::Add<OptionBar, BaseGameplayOptionItem, TapTool, Rotater>();
    Registry::Add<GameScreen, GamePlayProgressBar, GamePlayProgressItem, CompleteScreen>();
    Registry::Add<BobaTeaController, BobaTeaIce>();
    Registry::Add<TanghuluController, TanghuluFruit>();
    Registry::Add<SpicyNoodleController>();
    Registry::Add<BurgerController, CurryController>();
    Registry::Add<IceCreamController>();
    Registry::Add<BingsuController>();
}
