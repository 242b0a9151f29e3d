/*
 * Starts the cooking minigames and puts up the screens around them. A table holds one row for each
 * dish, and `SpawnGameplay` picks the row whose name matches the current gameplay data. The row
 * then drives a chain of loads that ends in a transition, during which the kitchen is set up; the
 * older screens are released when the transition completes.
 */
#include "core/character/SkeletonAnimController.h"
#include "core/data/DataBaseManager.h"
#include "engine/base/Log.h"
#include "minigames/bingsu/BingsuController.h"
#include "minigames/bobatea/BobaTeaController.h"
#include "minigames/burger/BurgerController.h"
#include "minigames/curry/CurryController.h"
#include "minigames/hud/CompleteScreen.h"
#include "minigames/hud/GameScreen.h"
#include "minigames/icecream/IceCreamController.h"
#include "minigames/spicynoodle/SpicyNoodleController.h"
#include "minigames/tanghulu/TanghuluController.h"
#include "ui/flow/UIManager.h"
#include "ui/spawner/UISpawner.h"

namespace CoreUI {

namespace {

enum class Props { None, Shared };

// How one dish is started. Without a height its table is hidden.
struct Dish {
    GameplayName name;
    Props props;
    // Curry's -4.74 shows the table at that height; Tanghulu gives none, so its table is hidden.
    std::optional<float> tableY;
    void (*load)(const Action& action);
    Ref<BaseGamePlay> (*controller)();
};

// The field is a template argument, so the lambdas capture nothing and convert to the plain
// function pointers that `Dish` holds. That is what lets the whole table be constexpr.
template <auto FIELD>
constexpr Dish Row(GameplayName name, Props props, std::optional<float> tableY = {})
{
    return {name, props, tableY, [](const Action& action) { Spawner().Spawn(Ui().*FIELD, action); },
            [] { return Ref<BaseGamePlay>(Ui().*FIELD); }};
}

constexpr Dish DISHES[] = {
    Row<&LoadedScreens::tanghulu>(GameplayName::Tanghulu, Props::Shared),
    Row<&LoadedScreens::bobaTea>(GameplayName::BobaTea, Props::Shared, -8.0f),
    Row<&LoadedScreens::spicyNoodle>(GameplayName::SpicyNoodle, Props::None),
    Row<&LoadedScreens::burger>(GameplayName::Burger, Props::Shared, -8.0f),
    Row<&LoadedScreens::curry>(GameplayName::Curry, Props::Shared, -4.74f),
    Row<&LoadedScreens::iceCream>(GameplayName::IceCream, Props::None, -8.0f),
    Row<&LoadedScreens::bingsu>(GameplayName::Bingsu, Props::Shared, -19.46f),
};

// Runs while the transition covers the screen. The controller is fetched here through the row,
// since its field is filled only by the load.
void SetUpKitchen(const Dish& dish)
{
    Spawner().HideOlderScreens();
    Ui().character.Hide();
    Ui().stage.HideDecorFoodOnTable();

    // The props are required only of a dish that uses them; for the others `anim` may be null.
    const bool usesProps = dish.props == Props::Shared;
    if (!dish.controller() || !Ui().gameScr || (usesProps && !Ui().anim))
        return;
    if (dish.tableY)
        Ui().stage.ShowTable(*dish.tableY);
    else
        Ui().stage.HideTable();
    Ui().gameScr->ShowUi(dish.name);
    // Without an option from a donated mission, the dish starts with default options.
    dish.controller()->OnStart(Ui().gameplayData,
                               Db().requests.curDonatedMission.option.value_or(GameplayOptionData()));
    if (usesProps)
        Ui().anim->SetNodeActive(true);
}

// The minigame, its props and the screen above them load one after another.
void StartDish(const Dish& dish)
{
    // Holding the dish by reference across the loads is sound because the rows of `DISHES` have
    // static storage. A `Dish` built on the stack would be gone by the time these callbacks run.
    const auto withScreen = [&dish] {
        Ui().screens.RunTransition({&Ui(), [&dish] { SetUpKitchen(dish); }}, [] { Spawner().ReleaseAllScreen(); });
    };
    const auto withProps = [withScreen] { Spawner().Spawn(Ui().gameScr, {&Ui(), withScreen}); };
    // With shared props the order is minigame, props, game screen, transition. Without them the
    // props step drops out, and those left by an earlier dish are released first.
    if (dish.props == Props::Shared) {
        dish.load({&Ui(), [withProps] { Spawner().SpawnGameplayAnim({&Ui(), withProps}); }});
    } else {
        Spawner().ReleaseAllAnims();
        dish.load({&Ui(), withProps});
    }
}

} // namespace

void ScreenChanges::SpawnGameplay()
{
    // Without gameplay data the name is Unknown, which no row has, so nothing is started.
    const GameplayName name = Ui().gameplayData ? Ui().gameplayData->gameplayName : GameplayName::Unknown;
    Log::Info("{}", EnumName(name));
    for (const Dish& dish : DISHES)
        if (dish.name == name)
            StartDish(dish);
}

void ScreenChanges::SpawnGameScreen(GameplayName gameplayName)
{
    // Behind the loading overlay the screen is loaded but kept inactive.
    const auto show = [gameplayName] {
        if (Ui().IsLoading())
            Ui().gameScr->SetNodeActive(false);
        else
            Ui().gameScr->ShowUi(gameplayName);
    };
    Spawner().Spawn(Ui().gameScr, {this, show});
}

void ScreenChanges::SpawnCompleteScreen(const Action& actionOnStay, const Action& actionOnComplete)
{
    const auto stay = [actionOnStay] {
        Spawner().HideOlderScreens();
        Ui().completeScr->Show();
        Sounds().PlaySound("Complete");
        actionOnStay();
    };
    // The older screens go before the caller's action runs, so a screen which that action spawns
    // is not released with them.
    const auto complete = [actionOnComplete] {
        Spawner().ReleaseAllScreen();
        actionOnComplete();
    };
    Spawner().Spawn(Ui().completeScr, {this, [=, this] { RunTransition({this, stay}, {this, complete}); }});
}

} // namespace CoreUI
