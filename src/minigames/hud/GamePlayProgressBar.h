#pragma once

#include "engine/scene/Component.h"

namespace CoreUI {

// The marker of one step of a minigame.
// It has three looks: passed, current and still to come.
class GamePlayProgressItem : public Component {
public:
    void UpdateItemState(int currentStep);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    int _stepId = 0;
    Ref<Node> _passed, _current, _next;
};

// The row of step markers above a minigame.
// A dish with more steps than it has markers leaves it as it was.
class GamePlayProgressBar : public Component {
public:
    void OnInit(Vec2 pos, int totalStep);
    void UpdateBarState(int currentStep);

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<GamePlayProgressItem>> _items;
};

} // namespace CoreUI
