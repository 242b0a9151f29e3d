#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;

namespace CoreUI {

// Shows off the dish just made, then offers the way on:
// Go while the play has another dish to cook, Live after the last.
class CompleteScreen : public Component {
public:
    void Show();
    void ShowBtnAnim();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void RaiseTable();
    void FoodMovingUpDown();
    static Routine PopIn(Ref<Button> button);

    void OnClickBtnGo();
    void OnClickBtnLiveStream();

    Ref<Button> _btnGo, _btnLiveStream;
    Ref<Image> _foodImg, _foodIconInBtnGo;
    Ref<Box> _table;
    Vec2 _upTf{0}, _downTf{0};
    float _timeMove = 1;
};

} // namespace CoreUI
