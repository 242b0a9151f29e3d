#pragma once

#include "core/data/tables/MinimartData.h"
#include "engine/base/Math.h"
#include "engine/content/Content.h"
#include "engine/scene/Component.h"

#include <array>

class Sprite;
class SpriteRenderer;

namespace CoreUI {
class MinimartFood;
}

namespace GamePlay {

// The snacks from the minimart, eaten on stream. No mouths and no food templates here: the play lays up to five
// products, lets the finger unwrap them and carry a piece to the streamer, and judges by the distance to her mouth.
// Every product is paid for once by a viewer when it is finished, and the stream ends once, after the last.
class MinimartMukbangGameplay : public Component {
public:
    static constexpr float DISTANCE_FOOD = 2.5f;
    static constexpr float EAT_DISTANCE = 0.5f;
    static constexpr float OPEN_MOUTH_DISTANCE = 2.56f;
    static constexpr float SAD_TIME = 3;
    static constexpr float FIXED_FOOD_SIZE = 0.9f;
    // A press is not at the mouth before this.
    static constexpr float PRESS_SETTLE = 0.25f;

    void SetData(const std::vector<MinimartItemData>& items);
    void OnClickFood(MinimartFood& food);
    void StopEating();

    const std::vector<MinimartItemData>& Items() const { return _myData; }
    int CountCompleteFood() const { return _countCompleteFood; }
    const Ref<MinimartFood>& SelectedFood() const { return _selectedFood; }
    const std::vector<Ref<MinimartFood>>& Foods() const { return _foods; }
    const Ref<SpriteRenderer>& MovingFood() const { return _movingFood; }
    bool IsEating() const { return _isEating; }
    // Where the finger has to be for the piece it would carry from this product to be at the mouth.
    Vec2 FingerToFeed(const MinimartFood& food) const;

    void Describe(Fields& fields) override;

protected:
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    float StreamerScale() const;
    void KeepSnacksOnScreen();
    float DistanceToMouth() const;
    Vec2 GetMovingFoodPos(const Asset<Sprite>& sprite) const;
    void ShowMovingFood(const Asset<Sprite>& sprite);

    void Release();
    void CheckEating();
    void OpenMouth();
    void CloseMouth();
    void StartEating();
    void OnDrinkCompleted(const Ref<MinimartFood>& drink);
    void OnEatCompleted(bool isRamen);
    void ContinueEating(int emoji, bool forgetsSaved);
    void ClearFlags();

    void UpdateSelectedFood();
    void FinishFood(MinimartFood& food);
    void UnselectSelectedFood();
    static void PlayEmotion(int emoji);

    Routine EndStream();

    std::vector<MinimartItemData> _myData;
    bool _isEating = false;
    bool _isMouthOpening = false;
    bool _isCrying = false;
    Ref<Node> _mouth;
    Ref<SpriteRenderer> _movingFood;
    std::vector<Ref<MinimartFood>> _foods;
    Ref<MinimartFood> _selectedFood;
    Ref<MinimartFood> _savedSelectedFood;
    float _countSadTime = 0;
    int _countCompleteFood = 0;
    bool _hasEnded = false;
    RoutineHandle _ending;
    std::array<Vec2, 5> _foodPos{Vec2{-3.6f, 5.27f}, {0, 5.89f}, {3.6f, 5.27f}, {-1.75f, 1.97f}, {1.75f, 1.97f}};
};

} // namespace GamePlay
