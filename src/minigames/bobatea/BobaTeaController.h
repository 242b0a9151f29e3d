#pragma once

#include "minigames/base/BaseGamePlay.h"

class Particles;

namespace CoreUI {
class RotatingGuide;
}

namespace GamePlay {

class Rotater;

// Boba tea: a cup, ice, a topping, two pours, a lid, a good shake and a straw.
// The pieces really fall, and the finished cup is copied to the eating table layer by layer.
class BobaTeaController : public BaseGamePlay {
public:
    enum StepName { Cup = 1, Ice, Topping, Tea, SecondLayer, Lid, Shake, Straw };

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void MultiScreen() override;
    void Prepare() override;
    void BeginStep() override;
    void ShowPick(const BaseOptionFullData& pick) override;

    // Picks.
    void PutCupAside();
    void SlideCupIn(int cupId, const std::string& skin);
    void DropIce(const Asset<Sprite>& image);
    void DropTopping(const Asset<Sprite>& image);
    void LetFall(std::vector<Ref<Node>> pieces);
    void PourTea(const GameplayOptionData& option);
    void PourSecondLayer(const GameplayOptionData& option);
    void Pour(const GameplayOptionData& option, float fromLevel, float toLevel);
    void CloseLid(int lidId);
    void PushStrawIn(const Asset<Sprite>& image);

    // Shaking.
    void BeginShake();
    void OnSwung();
    void FinishShake();
    void SetIceGravity(float gravityScale);

    // The end.
    void HandOver() const;
    void CaptureWholeCup();

    // The cup from back to front, and what stands around it.
    Ref<SpriteRenderer> _backCup, _tea, _gradient, _finalTea, _backCover, _straw, _bubble, _topping, _frontCup,
        _frontCover, _cupCollider;
    Ref<Node> _ices, _teaMask, _counter;
    // An unseen floor that rises with the tea, so that the ice floats clear of the pearls.
    Ref<Node> _iceFloat;
    Ref<Particles> _splash;
    Ref<RotatingGuide> _rotatingGuide;
    Ref<Rotater> _rotater;

    float _iceSize = 0.92f;
    float _gravityScale = 4;
    // The tea mask's height in a tall cup when empty and after the first pour, and the seconds it would take to fill.
    float _minBotPosY = -7.5f;
    float _gradientPosY = -3.2f;
    float _teaDuration = 2.8f;
    int _minForce = 110, _maxForce = 130;

    int _cupId = 1;
    std::string _cupSkin;
    float _emptyLevel = 0, _halfLevel = 0;
    float _teaPartDuration = 0;
    int _countRotating = 0;
};

} // namespace GamePlay
