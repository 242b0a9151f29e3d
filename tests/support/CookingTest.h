#pragma once

#include "core/data/DataBaseManager.h"
#include "core/foundation/Config.h"
#include "engine/render/Picture.h"
#include "minigames/base/BaseGamePlay.h"
#include "pilot/bot/Bot.h"
#include "stream/eating/EatingTable.h"
#include "stream/eating/GamePlayFood.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"

// Goes from home straight into the kitchen, and works the option bar.
class CookingTest : public GameTest {
protected:
    using Dish = DataCore::GameplayName;

    // Starts the first of the play's dishes, and waits for the flash to end.
    void StartCooking(std::vector<Dish> dishes)
    {
        Bot(*this).GoHome();
        Ui().gameplayData = LoadGameplayData(dishes.front());
        Db().progress.listGpNameInThisPlayTime = std::move(dishes);
        Db().progress.numberTimesMakeFoodComplete = 0;
        Ui().screens.SpawnGameplay();
        Until("GameScreen");
        StepSeconds(1);
    }

    // Left, top, right and bottom of what a dish's picture shows.
    static std::array<int, 4> OpaqueBounds(const Picture& picture)
    {
        std::array<int, 4> bounds{picture.Width(), picture.Height(), -1, -1};
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (picture.At(x, y).a > 0)
                    bounds = {std::min(bounds[0], x), std::min(bounds[1], y), std::max(bounds[2], x),
                              std::max(bounds[3], y)};
        return bounds;
    }

    static GamePlay::BaseGamePlay& Minigame() { return *GamePlay::BaseGamePlay::Running(); }

    // Options count from 1, and the bar is scrolled to those out of sight.
    void Pick(int option)
    {
        const std::string name = "option" + std::to_string(option);
        StepSeconds(0.4f);
        for (int tries = 0; tries < 10 && !HasTarget(name); ++tries) {
            const Vec2 from = Bot::Pixel(Minigame().GetNode().Find("itemsRect")->WorldPosition());
            Drag(from, from - Vec2(60));
            StepSeconds(1);
        }
        Tap(name);
    }

    void Confirm()
    {
        Until("confirmBtn");
        Tap("confirmBtn");
    }

    void Choose(int option)
    {
        Pick(option);
        Confirm();
    }
};

struct PhoneShape {
    int width, height;
};
inline const auto EVERY_SHAPE = testing::Values(PhoneShape{540, 960}, PhoneShape{540, 1200}, PhoneShape{720, 960});

// One main stream played by the bot from a point in the days, on each shape of screen.
class DishDayTest : public GameTest, public testing::WithParamInterface<PhoneShape> {
protected:
    DishDayTest(int day, int playsDoneToday)
    {
        Restart({.width = GetParam().width, .height = GetParam().height});
        Prefs::SetInt(CONFIG::KEY_DAY_OF_PLAYER, day);
        Prefs::SetInt(CONFIG::KEY_NUMBER_PLAY_TIMES_COMPLETED_IN_DAY, playsDoneToday);
    }

    // From home until the table is cleared; tells what was on it.
    std::vector<DataCore::GameplayName> CookAndEat()
    {
        Bot bot(*this);
        bot.StartPlay(PlayMode::Main);
        bot.PlayOn([] { return !Eating().FoodOnTable().empty() && Eating().HasEatenAll(); });
        std::vector<DataCore::GameplayName> eaten;
        for (const Ref<Node>& food : Eating().FoodOnTable())
            eaten.push_back(food->GetInChildren<GamePlay::GamePlayFood>()->Kind());
        return eaten;
    }

    void GoOnHome()
    {
        Bot bot(*this);
        bot.PlayOn("CollectionScreen");
        bot.GoHome();
    }
};
