#pragma once

#include "engine/scene/Routine.h"

#include <string>

class CanvasGroup;
class Text;

namespace CoreUI {

// A short message over everything. A new one replaces the one on show.
class Toast {
public:
    Ref<CanvasGroup> plate;
    Ref<Text> notiTxt;

    void ShowNotification(std::string value, float duration);
    void HideNotification();

private:
    Routine Play(float duration);

    RoutineHandle _showing;
};

} // namespace CoreUI
