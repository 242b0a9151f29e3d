#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Button;

namespace CoreUI {

// Two ways out of a dining stream that skip its result: back to the restaurant, or home.
// They stay hidden until they are slid in.
class DiningEndButtons : public Component {
public:
    void SlideIn();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void SlideIn(Button& button, Vec2 from, Vec2 to) const;
    static void OnClickBtnReplay();
    static void OnClickBtnDone();

    Ref<Button> _btnReplay;
    Ref<Button> _btnDone;
    Vec2 _hideBtnReplayPos{0};
    Vec2 _showBtnReplayPos{0};
    Vec2 _hideBtnDonePos{0};
    Vec2 _showBtnDonePos{0};
    float _timeMoveBtn = 0.4f;
};

} // namespace CoreUI
