#pragma once

#include "engine/scene/Component.h"

namespace CoreUI {

// A phone that rings: it shakes, and sound waves throb around it.
// What comes before the ringing, and what the notice after it means, is up to its kinds.
class RingingPhone : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    // The tween lasts as long as the shaking.
    Tween Ring() const;
    // Stops whatever it was doing and leaves it upright, with no waves and no notice.
    void Silence();

    Ref<Node> _phoneRect;
    Ref<Node> _vibrateRect;
    Ref<Node> _noticeRect;
    float _showPhoneDuration = 0.35f;
    float _shakePhoneDuration = 0.08f;
    float _showNoticeDuration = 0.25f;
    float _hidePhoneDuration = 0.25f;
};

} // namespace CoreUI
