#pragma once

#include "engine/content/Template.h"
#include "minigames/base/BaseGamePlay.h"

namespace CoreUI {
class AutoZoomUI;
class RotatingGuide;
} // namespace CoreUI

namespace GamePlay {

class Rotater;
class TanghuluFruit;

// Candied fruit on a stick: fruits are skewered until it is full, sugar and water are boiled,
// and the stick is rocked upside down in the syrup, which coats one fruit a swing.
class TanghuluController : public BaseGamePlay {
public:
    enum Stage { Fruits = 1, Sugar, Water, Fire, Coating, Presentation };

    void OnTapTool() override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void MultiScreen() override;
    void Prepare() override;
    void BeginStep() override;

    // Skewering.
    void OfferFruits();
    void ShowPick(const BaseOptionFullData& pick) override { SpawnFruit(pick); }
    void SpawnFruit(const BaseOptionFullData& pick);
    void OnConfirmed() override;
    // Puts the fruit on show on the stick, and says how long it takes to slide down into place.
    float SkewerFruit();
    Routine KeepGoing(float delay);
    Routine FinishSkewering(float landingSeconds);

    // The syrup.
    void ShowKitchen();
    void OfferKettle();
    Routine Boil();

    // Coating and serving.
    void StartCoating();
    void CoatNextFruit();
    void Present();
    void HandOver() const;

    Node& Stick() const;
    AutoZoomUI& StickPulse() const;

    Ref<SpriteRenderer> _skewer, _bg, _shadow, _rays, _keepGoing;
    // Where a new fruit shows, in the stick's space.
    Ref<Node> _guide;
    Asset<Template> _tempFruit;
    Ref<RotatingGuide> _rotatingGuide;
    Ref<Rotater> _rotater;

    // The one on show, and those on the stick from the bottom up.
    Ref<TanghuluFruit> _fruit;
    std::vector<Ref<TanghuluFruit>> _skewered;
    float _fruitsHei = 0;
    float _fruitPosY = 0;
    int _amountSugarFruits = 0;

    Vec2 _handOnFirstOption{0};
    RoutineHandle _keepGoingRoutine;
};

} // namespace GamePlay
