#pragma once

#include "engine/content/Template.h"

class Button;
class CanvasGroup;
class Image;
class ScrollView;
class Sprite;
class Text;

namespace CoreUI {

// Greets a new day, over the home screen, with what it brings.
// The first days bring dishes, which fly into the Live button; the later ones a list of ingredients.
class UnlockScreen : public Component {
public:
    // Prepares the screen, still clear, and counts the day as greeted; then plays its entrance.
    void Show();
    void ShowUi();

    // The list's cells, and where its content has to be for one of them to be in view.
    void ClearListUnlockedItems();
    Vec2 CalculateAnchoredPosition(const Box& target) const;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    // Coming.
    Tween FadeTo(float alpha) const;
    Routine ShowUnlockedFood(int day);
    Routine ShowListUnlockedItem(int day);
    void ScrollToBottom();
    Routine ShowBtnContinue();

    // Going.
    void OnClickBtnContinue();
    void FlyFoods();
    Box& MakeFlightTarget(std::string name, const Image& food) const;
    void ReturnToHome();

    Ref<CanvasGroup> _screenCg;
    Ref<Button> _btnContinue;
    Ref<Text> _dayTxt1, _dayTxt2;
    Ref<Image> _avatarImg1, _avatarImg2;
    Ref<Box> _avatarParent;
    float _timeFadeScreen = 0;

    Ref<Node> _unlockItems;
    Ref<CanvasGroup> _itemsParentCg;
    Ref<ScrollView> _itemsScrollRect;
    Ref<Box> _itemsParentRect;
    Asset<Template> _unlockedItem;
    float _timeDelaySpawnEachItem = 0, _timeDelayScroll = 0, _timeScroll = 0;
    Vec2 _avatarInUnlockedItemPos{0};
    std::vector<Ref<Node>> _listUnlockedItems;

    Ref<Node> _unlockFoods;
    Ref<CanvasGroup> _foodParentCg;
    Ref<Image> _centerFoodImg, _leftFoodImg, _rightFoodImg;
    // In the order in which the days bring them.
    std::vector<Asset<Sprite>> _foodSprites;
    Vec2 _avatarInUnlockedFoodPos{0};
    Ref<Box> _leftControlPointRect, _rightControlPointRect;
};

} // namespace CoreUI
