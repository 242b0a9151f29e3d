#pragma once

#include "engine/scene/Box.h"

class Image;

namespace CoreUI {

// The white flash that every screen change hides behind, with an effect that sweeps across it.
// It runs on real time. Starting it again cancels the older run's callbacks.
class TransitionUiScreen : public Component {
public:
    void RunTransition(const Action& actionOnStay, const Action& actionOnComplete);

    void Describe(Fields& fields) override;

private:
    Ref<Image> _whiteImg;
    Ref<Box> _vfxRect;
    Ref<Box> _startPointRect;
    Ref<Box> _endPointRect;
    float _fadeInDuration = 0;
    float _fadeOutDuration = 0;
    // Before the effect moves, and before the white fades out; both from the start.
    float _delayFadeDuration = 0;
    float _delayEndFadeDuration = 0;
    float _moveDuration = 0;
    Ease _vfxMoveEase = Ease::Linear;
};

} // namespace CoreUI
