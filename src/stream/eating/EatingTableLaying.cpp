// The half of EatingTable that takes dishes from the kitchen and lays them.

#include "core/data/DataBaseManager.h"
#include "core/data/tables/Lookup.h"
#include "engine/base/Random.h"
#include "engine/content/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "stream/eating/BobaTeaFood.h"
#include "stream/eating/DinningFood.h"
#include "stream/eating/EatingTable.h"
#include "stream/eating/TanghuluFood.h"
#include "stream/eating/UseMaskFood.h"
#include "ui/flow/UIManager.h"

#include <fmt/format.h>

namespace GamePlay {

namespace {

constexpr float MAIN_TABLE_Y = -8;

// Index of the place where the cup stands, so the main table needs at least two places.
// SpawnThreeCups keeps the cup here and clones it to the others.
constexpr int CUP_PLACE = 1;
constexpr Vec2 CUP_POSITION{0, -0.11f};
constexpr float CUP_SCALE = 0.31f;

// The expensive dishes of the restaurant, one of which lies beside the cooked ones.
constexpr int FIRST_EXPENSIVE_ID = 9;
constexpr int LAST_EXPENSIVE_ID = 17;
constexpr int EXPENSIVE_PLACE = 2;

constexpr float PHOTO_DELAY = 0.5f;
constexpr Vec2 MAIN_PHOTO_OFFSET{0, 1};
constexpr Vec2 DINING_PHOTO_OFFSET{0, -0.5f};

// Loads the template at the path, instantiates it under the place and returns its Food component.
template <typename Food>
Ref<Food> Lay(const std::string& path, const Ref<Node>& place)
{
    return Content::Load<Template>(path)->Instantiate<Food>(place);
}

} // namespace

void EatingTable::SetUseMaskFoodInfos(GameplayName food, Asset<Sprite> foodSprite,
                                      const std::vector<OptionChosenData>& chosen, float foodShrink)
{
    // Replaces the whole record, so a dish without a spoon entry cannot inherit the spoon, outline
    // or noodle animation of the dish before it.
    UseMaskFoodInfos& infos = useMaskFoodInfos.emplace();
    infos.food = food;
    infos.foodSprite = std::move(foodSprite);
    infos.foodShrink = foodShrink;

    const UseMaskData& data = *Db().useMaskData;
    if (const SpoonInfos* spoon = data.GetSpoonInfos(food, chosen)) {
        infos.spoonSprite = spoon->spoonSprite;
        infos.outlineColor = spoon->outlineColor;
        infos.animEatNoodleName = spoon->animEatNoodleName;
    }
    // The record keeps a pointer into the table's data, while position and scale are copied.
    // Without an entry the pointer is null and both vectors stay zero.
    infos.useMaskInfos = FindBy(data.useMasksInfos, &UseMaskInfos::food, food);
    if (infos.useMaskInfos) {
        infos.foodLocalPos = infos.useMaskInfos->foodLocalPos;
        infos.foodLocalScale = infos.useMaskInfos->foodLocalScale;
    }
}

void EatingTable::SpawnBobaTeaFood()
{
    // A cup that was made but never served.
    if (bobaTea)
        bobaTea->Destroy();
    // The holder is what gets hidden, shown and recorded on the table; the cup is only its child.
    // ShowCup switches the holder on when the foods are laid.
    bobaTea = Node::Create("BobaTea", _foodPlacesPosOnMainGpTable[CUP_PLACE]);
    bobaTea->SetActive(false);

    bobaTeaFood = Lay<BobaTeaFood>("MainFood/BobaTea", bobaTea);
    bobaTeaFood->GetNode().SetPosition(CUP_POSITION);
    bobaTeaFood->GetNode().SetScale(CUP_SCALE);
}

// Copies the sprite and the position, but not the scale, so the target keeps its own size.
void EatingTable::CopySpriteAndPos(SpriteRenderer& mainSr, const SpriteRenderer& copiedSr)
{
    mainSr.SetSprite(copiedSr.GetSprite());
    mainSr.GetNode().SetPosition(copiedSr.GetNode().Position());
}

void EatingTable::SpawnFoodOnTable()
{
    // Must come before any food is laid: with _hasStopped still true from the last stream,
    // AddFoodOnTable would refuse every food.
    isHoldingFood = isEatingInMainGp = _hasStopped = false;
    // The minimart gets the reset above, but no foods and no photo from here.
    if (Ui().mukbangInMode == MukbangInMode::MiniMart)
        return;

    const bool isMain = Ui().mukbangInMode == MukbangInMode::MainGamePlay;
    if (isMain)
        SpawnGpFoodOnTable();
    else
        SpawnDiningFoodOnTable();
    const Vec2 offset = isMain ? MAIN_PHOTO_OFFSET : DINING_PHOTO_OFFSET;
    // The offset is captured by value because this function has returned by the time the timer
    // fires.
    After(PHOTO_DELAY, {this, [offset] { Ui().photos.CapturePlayerMukbang(offset); }});
}

void EatingTable::SpawnGpFoodOnTable()
{
    // Some minigames hide the table, and some leave it at a height of their own.
    Ui().stage.ShowTable(MAIN_TABLE_Y);
    Ui().stage.HideDecorFoodOnTable();

    const std::vector<GameplayName>& dishes = Db().progress.listGpNameInThisPlayTime;
    // An empty list also takes this branch and lays nothing, so front() below is reached with
    // exactly one dish.
    if (dishes.size() != 1) {
        int nextPlace = 0;
        for (const GameplayName dish : dishes) {
            // The cup's holder already stands at its own place, so it uses up no index. For boba
            // tea and curry, the curry gets place 0 and the cup is at place 1.
            if (dish == GameplayName::BobaTea)
                ShowCup(bobaTea);
            else
                SpawnDish(dish, _foodPlacesPosOnMainGpTable.at(nextPlace++));
        }
        // Two dishes leave place 2 free, whether they are two cooked ones at 0 and 1, or one at 0
        // beside the cup at 1.
        if (dishes.size() == 2)
            SpawnRandomExpensiveFood();
    } else if (dishes.front() == GameplayName::BobaTea) {
        SpawnThreeCups();
    } else {
        // A single dish is repeated on every place, and each copy has to be eaten.
        for (const Ref<Node>& place : _foodPlacesPosOnMainGpTable)
            SpawnDish(dishes.front(), place);
    }

    // With nothing to eat, no bite would ever end the stream.
    EndStreamIfAllEaten();
}

void EatingTable::SpawnRandomExpensiveFood()
{
    // The + 1 treats the upper bound as exclusive, so that 17 can be drawn too.
    const int id = Random::Int(FIRST_EXPENSIVE_ID, LAST_EXPENSIVE_ID + 1);
    expensiveFood = Lay<DinningFood>(DinningFoodPath(id), _foodPlacesPosOnMainGpTable.at(EXPENSIVE_PLACE));
    // It is not passed to AddFoodOnTable here, so by itself it does not hold up the end of the
    // stream.
    expensiveFood->Show();
}

void EatingTable::SpawnDiningFoodOnTable()
{
    const std::vector<int>& cart = _listDinningFoodIdInCart;
    // Dish i goes to place i, so the tray is laid only when it is exactly full: two ids for three
    // places lay nothing.
    if (cart.empty() || cart.size() != _foodPlacesPosOnDiningTable.size())
        return;
    for (int i = 0; i < std::ssize(cart); ++i) {
        const Ref<DinningFood> food = Lay<DinningFood>(DinningFoodPath(cart[i]), _foodPlacesPosOnDiningTable[i]);
        food->Show();
        _listDinningFoodInTable.push_back(food);
    }
}

std::string EatingTable::DinningFoodPath(int idFood)
{
    return fmt::format("DinningFood/Food_{}", idFood);
}

void EatingTable::SpawnDish(GameplayName dish, const Ref<Node>& place)
{
    if (dish == GameplayName::Tanghulu)
        SpawnTanghuluFood(place);
    else
        SpawnUseMaskFood(place);
}

void EatingTable::SpawnTanghuluFood(const Ref<Node>& place)
{
    // With no skewer to show, nothing is added to the table either, so the empty place does not
    // count as a food to be eaten.
    if (!tanghuluFoodInfos || tanghuluFoodInfos->optionsInTanghuluInfos.empty())
        return;
    const Ref<TanghuluFood> food = Lay<TanghuluFood>("MainFood/Tanghulu", place);
    food->Create(*tanghuluFoodInfos);
    AddFoodOnTable(food->GetNode());
}

void EatingTable::SpawnUseMaskFood(const Ref<Node>& place)
{
    if (!useMaskFoodInfos || !useMaskFoodInfos->foodSprite)
        return;
    const Ref<UseMaskFood> food = Lay<UseMaskFood>("MainFood/USFood", place);
    food->Create(*useMaskFoodInfos);
    AddFoodOnTable(food->GetNode());
}

void EatingTable::SpawnThreeCups()
{
    if (!bobaTea || !bobaTeaFood)
        return;
    for (int place = 0; place < std::ssize(_foodPlacesPosOnMainGpTable); ++place) {
        const Ref<Node> holder = place == CUP_PLACE ? bobaTea : bobaTea->Clone(_foodPlacesPosOnMainGpTable[place]);
        // Looked up through the holder, so that each clone's own cup gets the number of its place,
        // not the original cup.
        holder->GetInChildren<BobaTeaFood>()->UpdateDifferentMask(place);
        ShowCup(holder);
    }
}

void EatingTable::ShowCup(const Ref<Node>& holder)
{
    if (!holder)
        return;
    holder->SetActive(true);
    // The holder is the recorded node, so a report that this drink is finished counts only if it
    // names the same node.
    AddFoodOnTable(holder);
}

} // namespace GamePlay
