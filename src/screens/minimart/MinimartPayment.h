#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerListeners.h"

namespace CoreUI {

// The payment card, which follows the finger up and down until it is pushed far enough into the reader.
class MinimartPaymentCard : public Component, public PressListener {
public:
    static constexpr Vec2 CARD_POS{5, -535};
    static constexpr Vec2 CARD_COMPLETE_POS{5, -130};
    static constexpr float LOCK_BELOW = 200;

    bool isSelected = false;
    bool isComplete = false;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    static constexpr float LOCK_TIME = 0.25f;

    void OnPress(const PointerEvent&) override;
    float FingerHeight() const;

    float _lastMouseY = 0;
};

// The receipt's signing area: a finger held on it writes the signature while it takes one.
class MinimartSigning : public Component, public PressListener {
public:
    bool isPlaying = false;
    bool isHolding = false;

protected:
    void OnFrame() override;

private:
    void OnPress(const PointerEvent&) override;
};

} // namespace CoreUI
