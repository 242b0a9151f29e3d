/*
 * Covers and uncovers the screen in one routine, whose tweens and pause follow one another.
 * RunTransition first stops an earlier run, whose remaining actions are then dropped, and resets
 * the scales that it may have left half way.
 */
#include "ui/effects/TransitionScreen.h"

#include "engine/content/Fields.h"

namespace CoreUI {

void TransitionScreen::RunTransition(Action actionOnStay, Action actionOnComplete)
{
    StopRoutines();
    zoomCircleTf->KillTweens();
    dogTf->KillTweens();
    Uncover();
    SetNodeActive(true);
    Start(Run(std::move(actionOnStay), std::move(actionOnComplete)));
}

void TransitionScreen::Describe(Fields& fields)
{
    fields("zoomCircleTf", zoomCircleTf)("dogTf", dogTf)("zoomMaxScale", zoomMaxScale);
    fields("timeCircleZoomIn", timeCircleZoomIn)("timeCircleZoomOut", timeCircleZoomOut);
    fields("timeDogZoom", timeDogZoom)("timeStay", timeStay);
}

void TransitionScreen::OnFirstFrame()
{
    Uncover();
}

void TransitionScreen::Uncover() const
{
    zoomCircleTf->SetScale(zoomMaxScale);
    dogTf->SetScale(0);
}

Routine TransitionScreen::Run(Action actionOnStay, Action actionOnComplete)
{
    co_await zoomCircleTf->TweenScale(0, timeCircleZoomIn, Ease::InOutSine);
    // Dividing by the parent's scale cancels it: under a parent at 0.5 the dog grows to 2 and so
    // shows at 1.
    co_await dogTf->TweenScale(1 / dogTf->Parent()->Scale().x, timeDogZoom, Ease::OutBack);
    // The screen is covered by now and stays so for at least timeStay, which hides what this
    // action changes.
    actionOnStay();
    co_await Wait::Seconds(timeStay);
    co_await dogTf->TweenScale(0, timeDogZoom, Ease::InBack);
    co_await zoomCircleTf->TweenScale(zoomMaxScale, timeCircleZoomOut, Ease::InOutSine);
    actionOnComplete();
    SetNodeActive(false);
}

} // namespace CoreUI
