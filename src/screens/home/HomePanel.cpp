/*
 * Moves a group of buttons between its shown and hidden places, and each move begins with Stop so
 * that it can take over from one still running.
 */
#include "screens/home/HomePanel.h"

#include "engine/content/Fields.h"
#include "engine/widgets/CanvasGroup.h"

namespace CoreUI {

void HomePanel::OnCreate()
{
    // The shown place is read from the template's layout, so this has to happen before Hide moves
    // the box.
    _showPos = GetBox().AnchoredPosition();
}

void HomePanel::Stop() const
{
    const Ref<CanvasGroup> group = GetNode().Get<CanvasGroup>();
    GetNode().KillTweens();
    group->KillTweens();
    // A fade cut short leaves the panel half clear, and SlideIn changes only the position.
    group->SetAlpha(1);
}

void HomePanel::Hide() const
{
    Stop();
    GetBox().SetAnchoredPosition(_hidePos);
}

Tween HomePanel::SlideIn(float seconds) const
{
    Stop();
    return GetBox().TweenAnchoredPosition(_showPos, seconds, Ease::InOutSine).Delay(_delay);
}

void HomePanel::FadeOut(float seconds) const
{
    Stop();
    GetNode().Get<CanvasGroup>()->TweenAlpha(0, seconds, Ease::InOutSine);
    GetBox().TweenAnchoredPosition(_hidePos, seconds, Ease::InOutSine);
}

void HomePanel::Describe(Fields& fields)
{
    fields("hidePos", _hidePos)("delay", _delay);
}

} // namespace CoreUI
