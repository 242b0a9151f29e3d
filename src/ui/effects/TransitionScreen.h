#pragma once

#include "engine/scene/Node.h"

namespace CoreUI {

// A transition in which a round opening closes over the screen and a mascot pops up for a moment.
// Its node is inactive between runs.
class TransitionScreen : public Component {
public:
    Ref<Node> zoomCircleTf, dogTf;
    float zoomMaxScale = 10;
    float timeCircleZoomIn = 0.5f, timeCircleZoomOut = 0.5f, timeDogZoom = 0.3f;
    float timeStay = 1;

    void RunTransition(Action actionOnStay, Action actionOnComplete);

    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    void Uncover() const;
    Routine Run(Action actionOnStay, Action actionOnComplete);
};

} // namespace CoreUI
