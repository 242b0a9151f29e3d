#pragma once

#include "core/foundation/Singletons.h"
#include "stream/eating/FoodRecords.h"

#include <optional>

class SpriteRenderer;

namespace GamePlay {

class BobaTeaFood;
class DinningFood;
class GamePlayFood;

// The table in front of the streamer: it takes dishes from the kitchen, lays them, and ends the stream
// once they are all eaten. Reach it through `Eating()`.
class EatingTable : public KSingleton<EatingTable> {
public:
    // A food is under the finger; one of the mouths is taking a bite in the main mode.
    bool isHoldingFood = false;
    bool isEatingInMainGp = false;

    // What the kitchen handed over last. `bobaTea` is the holder that the cup stands in.
    std::optional<UseMaskFoodInfos> useMaskFoodInfos;
    std::optional<TanghuluFoodInfos> tanghuluFoodInfos;
    Ref<Node> bobaTea;
    Ref<BobaTeaFood> bobaTeaFood;
    // The restaurant's dish beside the cooked ones, which only counts once an ad has paid for it.
    Ref<DinningFood> expensiveFood;

    void SetUseMaskFoodInfos(GameplayName food, Asset<Sprite> foodSprite, const std::vector<OptionChosenData>& chosen,
                             float foodShrink = 1);
    // A blank, hidden cup for the minigame to copy its own into.
    void SpawnBobaTeaFood();
    static void CopySpriteAndPos(SpriteRenderer& mainSr, const SpriteRenderer& copiedSr);

    // Lays the foods of the current mode and takes the post's photo.
    void SpawnFoodOnTable();
    // The first food that is still to be eaten, or none.
    Ref<Node> GetCurrentFoodToShowTut() const;
    bool HasEatenAll() const;

    // The main table. A food counts once, and none can join after the stream has stopped: then it says no.
    const std::vector<Ref<Node>>& FoodOnTable() const { return _listFoodOnTable; }
    bool AddFoodOnTable(const Ref<Node>& foodObj);
    void AddCompletelyEatenFoodIntoList(const Ref<Node>& foodObj);
    bool CheckHasEatenAllOfFoodInMainGp() const;
    void ClearFoodOnTable();

    // The dining table, and the cart of food ids that it is laid from, in tray order.
    const std::vector<int>& DinningFoodIdInCart() const { return _listDinningFoodIdInCart; }
    void AddDinningFoodInCart(int idFood) { _listDinningFoodIdInCart.push_back(idFood); }
    void ClearDinningFoodInCart() { _listDinningFoodIdInCart.clear(); }
    void AddCompletelyEatenDiningFoodIntoList(int id);
    bool CheckHasEatenAllOfDiningFood() const;
    void ClearDinningFoodOnTable();
    const std::vector<Ref<GamePlayFood>>& DinningFoodInTable() const { return _listDinningFoodInTable; }
    static std::string DinningFoodPath(int idFood);
    int DiningPlaceCount() const { return static_cast<int>(_foodPlacesPosOnDiningTable.size()); }

    // What a viewer gives for a finished dining or minimart food: drawn, or drawn and paid.
    static int GetDonatedMoneyInDiningMukbang(int foodPrice);
    void AddDonatedMoneyInDiningMukbang(int foodPrice);

    void Describe(Fields& fields) override;

private:
    void SpawnGpFoodOnTable();
    void SpawnDish(GameplayName dish, const Ref<Node>& place);
    void SpawnTanghuluFood(const Ref<Node>& place);
    void SpawnUseMaskFood(const Ref<Node>& place);
    void SpawnThreeCups();
    void SpawnDiningFoodOnTable();
    void SpawnRandomExpensiveFood();
    void ShowCup(const Ref<Node>& holder);

    void EndStreamIfAllEaten();
    Routine EndStream();
    void LeaveStream();

    std::vector<Ref<Node>> _foodPlacesPosOnMainGpTable;
    std::vector<Ref<Node>> _foodPlacesPosOnDiningTable;

    std::vector<Ref<Node>> _listFoodOnTable;
    std::vector<Ref<Node>> _listFoodCompletelyEaten;

    std::vector<int> _listDinningFoodIdInCart{1, 5, 6};
    std::vector<Ref<GamePlayFood>> _listDinningFoodInTable;
    std::vector<int> _listCompletelyEatenFoodId;

    RoutineHandle _ending;
    bool _hasStopped = false;
};

} // namespace GamePlay

inline GamePlay::EatingTable& Eating()
{
    return *GamePlay::EatingTable::Instance();
}
