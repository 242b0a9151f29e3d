#pragma once

#include "core/foundation/Namespaces.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace GamePlay {
class InnerMouth;
}

namespace CoreUI {

class SwipeFoodGuide;

// Shows a player who has stopped eating how to go on: a hand drags the next food to the streamer's mouth.
// The minimart keeps its own idle clock and only borrows the hand.
class FeedingHint : public Component {
public:
    // For a new stream.
    void Restart();
    void ResetWait() { _realWaitTimeTut = 0; }

    // The first form also makes the streamer sad.
    void ShowOnNextFood();
    void ShowFrom(const Node& food);
    void ShowAlong(Vec2 foodPos, Vec2 fingerAtMouth);
    void Hide();
    bool IsShowing() const;

    void Describe(Fields& fields) override;

protected:
    void OnFrame() override;

private:
    bool IsPlayerIdle() const;

    Ref<SwipeFoodGuide> _swipeFoodGuide;
    float _maxWaitTimeTut = 2;

    float _realWaitTimeTut = 0;
    std::vector<Ref<InnerMouth>> _mouths;
};

} // namespace CoreUI
