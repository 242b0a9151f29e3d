#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;

namespace CoreUI {

class LoadingProcess;

// The overlay that covers the start-up. It leaves when the outside services are ready, or by its own clock,
// which runs only while the network is reachable.
class LoadingScreen : public Component {
public:
    static constexpr float MIN_SHOW_TIME = 1.5f;
    static constexpr float MAX_SHOW_TIME = 10;

    void Show();
    // Now, or as soon as it has been up for its least time.
    void HideImmediately(bool waitMinTime);
    void Hide();
    // Until the fade begins.
    bool IsLoading() const { return _isLoading; }

    // As the fade begins: time to show what is behind.
    Signal<> hiding;

    void Describe(Fields& fields) override;

protected:
    void OnFrame() override;

private:
    void HideAt(float showTime);
    Routine WaitAndHide(float showTime);

    Ref<CanvasGroup> _group;
    Ref<LoadingProcess> _loadingProcess;
    float _showTime = 0;
    bool _isLoading = false;
};

} // namespace CoreUI
