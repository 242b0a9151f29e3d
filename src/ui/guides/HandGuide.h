#pragma once

#include "engine/scene/Box.h"
#include "engine/widgets/Image.h"

namespace CoreUI {

// What the tutorial hands share: a picture that is open or pressing, and a way to go.
// A hand loops for as long as its node is active; whoever shows it remembers whether it is still needed.
class HandGuide : public Component {
public:
    Ref<Image> hand;
    // Open and pressing.
    Asset<Sprite> hand1, hand2;

    // Does nothing to a hand that is already hidden.
    void Hide(bool isImmediate = true);

    // The hand's own timer, in game time: it ends when the hand stops its routines or goes.
    void StartDelayAction(float time, Action act) { After(time, std::move(act)); }

    // From the centre of the canvas that the hand is on.
    Vec2 ConvertWorldPointToCanvasPoint(Vec2 pos) const;

    void Describe(Fields& fields) override;

protected:
    // Starts the fades of a gentle hide, and returns the one whose end hides the node.
    virtual Tween FadeOut() = 0;
    // The pictures beside the hand that fade.
    virtual std::vector<Ref<Image>> Trimmings() const { return {}; }

    // Ends the routines and every fade, a hide's included.
    void Halt();
    // Halts, and leaves the hand open and everything clear.
    void Reset();
    bool IsFadingOut() const { return _fadeOut.IsRunning(); }
    // Fades hand and trimmings together, on real time.
    Tween FadeAll(float alpha, float seconds, Ease ease) const;

    void OnDisable() override;

private:
    Tween _fadeOut;
};

} // namespace CoreUI
