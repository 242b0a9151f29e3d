#pragma once

#include "core/character/SkeletonAnimController.h"
#include "core/data/DataBaseManager.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Box.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Canvas.h"
#include "pilot/bot/Bot.h"
#include "screens/home/HomeScreen.h"
#include "stream/eating/BobaTeaFood.h"
#include "stream/eating/EatingTable.h"
#include "stream/eating/FoodDriver.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"
#include "ui/guides/SwipeFoodGuide.h"

// Skips the kitchen: hands ready-made dishes to the table, and carries them about with the finger.
class EatingTest : public GameTest {
protected:
    using Dish = DataCore::GameplayName;
    static constexpr int FRUITS = 5;

    // From home into a main stream of these dishes, up to the moment when they can be pressed.
    void Serve(std::vector<Dish> dishes)
    {
        Bot(*this).GoHome();
        for (const Dish dish : dishes)
            Cook(dish);
        GoLive(std::move(dishes));
    }

    void GoLive(std::vector<Dish> plan)
    {
        Db().progress.listGpNameInThisPlayTime = std::move(plan);
        Ui().homeScr->SetNodeActive(false);
        Ui().character.SpawnCharacterMukbangAnim(GamePlay::MukbangInMode::MainGamePlay);
        Ui().screens.SpawnMukbangScreen(GamePlay::MukbangInMode::MainGamePlay, {}, false);
        Until([] { return Ui().mainMukbangGamePlay->canReceiveClickEvent; });
    }

    // A masked dish comes as bare as a record can be: no spoon, and no entry in the table.
    static void Cook(Dish dish)
    {
        if (dish == Dish::BobaTea) {
            Eating().SpawnBobaTeaFood();
            Eating().bobaTeaFood->cupId = 1;
            Eating().bobaTeaFood->Create();
        } else if (dish == Dish::Tanghulu) {
            auto& fruits = Eating().tanghuluFoodInfos.emplace().optionsInTanghuluInfos;
            for (int i = 0; i < FRUITS; ++i)
                fruits.push_back({Content::Load<Sprite>("Tanghulu/Coated/Strawberry"), {0, -1.5f + 1.67f * i}});
        } else {
            Eating().useMaskFoodInfos = {.food = dish, .foodSprite = Content::Load<Sprite>("DefaultFood/BobaTea")};
        }
    }

    template <typename T = GamePlay::GamePlayFood>
    static T& Food(int index)
    {
        return *Eating().FoodOnTable().at(index)->GetInChildren<T>();
    }

    static Vec2 Mouth() { return Ui().characterAnim->GetNode().Child(0).WorldPosition(); }
    static std::string Face() { return Ui().characterAnim->GetSkeleton().Current(1)->AnimationName(); }

    // What can be pressed of a food at rest, or what is carried of a held one.
    static Ref<Collider> Touchable(const GamePlay::GamePlayFood& food)
    {
        for (const Ref<Collider>& collider : food.GetNode().GetAllInChildren<Collider>())
            if (collider->IsActive())
                return collider;
        return {};
    }

    void PickUp(const GamePlay::GamePlayFood& food)
    {
        Until([&] { return static_cast<bool>(Touchable(food)); });
        const Vec2 finger = Touchable(food)->WorldBounds().Center();
        Bot(*this).Press(finger);
        StepSeconds(0.3f);
        _tipToFinger = finger - Touchable(food)->WorldBounds().PointAt({0.5f, 0.9f});
    }

    // Brings the top of the held food to a point.
    void CarryTo(Vec2 point, float seconds = 0.2f) { Slide(Bot::Pixel(point + _tipToFinger), seconds); }
    void LetGo() { Bot(*this).Release(); }

    // Where the idle feeding hand starts and where its fingertip comes to rest, as pixels of the screen. It watches
    // the hand for two seconds from the next frame.
    std::pair<Vec2, Vec2> FeedingHandPath()
    {
        const Ref<CoreUI::SwipeFoodGuide> guide = FindActive<CoreUI::SwipeFoodGuide>();
        const Box& hand = guide->hand->GetBox();
        const Canvas& canvas = *guide->GetNode().GetInParents<Canvas>();
        const auto pixel = [&](Vec2 onCanvas) {
            const Vec2 screen = canvas.CanvasToScreen(onCanvas);
            return Vec2(screen.x, Screen::Size().y - screen.y);
        };
        Step(1);
        const Vec2 start = hand.AnchoredPosition();
        Vec2 end = start;
        for (int frame = 0; frame < 120; ++frame) {
            Step(1);
            if (Distance(hand.AnchoredPosition(), start) > Distance(end, start))
                end = hand.AnchoredPosition();
        }
        return {pixel(start), pixel(end)};
    }

private:
    Vec2 _tipToFinger{0};
};
