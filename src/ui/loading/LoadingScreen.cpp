/*
 * Keeps an overlay up until its own clock reaches a target, then fades it out and switches its
 * node off. Show and HideImmediately both set the target through HideAt, which replaces the wait
 * under way, so the latest request decides. The wait ends in Hide, which can also be called
 * directly.
 */
#include "ui/loading/LoadingScreen.h"

#include "engine/base/Time.h"
#include "engine/content/Fields.h"
#include "engine/platform/Device.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/loading/LoadingParts.h"

namespace CoreUI {

namespace {

constexpr float FADE_SECONDS = 0.35f;

} // namespace

void LoadingScreen::Show()
{
    _group->SetAlpha(1);
    _showTime = 0;
    _isLoading = true;
    SetNodeActive(true);
    _loadingProcess->StartLoading(MAX_SHOW_TIME);
    HideAt(MAX_SHOW_TIME);
}

void LoadingScreen::HideImmediately(bool waitMinTime)
{
    HideAt(waitMinTime ? MIN_SHOW_TIME : 0);
}

void LoadingScreen::Hide()
{
    const bool wasLoading = std::exchange(_isLoading, false);
    _group->KillTweens();
    _group->TweenAlpha(0, FADE_SECONDS, Ease::InQuad).OnComplete(this, [this] { SetNodeActive(false); });
    _loadingProcess->StopLoading();
    // A request that comes during the fade must not start home's entrance a second time.
    if (wasLoading)
        hiding.Emit();
}

void LoadingScreen::Describe(Fields& fields)
{
    fields("group", _group)("loadingProcess", _loadingProcess);
}

void LoadingScreen::OnFrame()
{
    // Seconds without a network count toward neither the least nor the longest time.
    if (Device::Current().IsNetworkReachable())
        _showTime += Time::Delta();
}

void LoadingScreen::HideAt(float showTime)
{
    StopRoutines();
    // A fade under way is cancelled too, so its end cannot switch off an overlay that was just
    // shown again.
    _group->KillTweens();
    Start(WaitAndHide(showTime));
}

Routine LoadingScreen::WaitAndHide(float showTime)
{
    // With a target of 0 the first check already fails, and Hide follows without waiting for a
    // frame.
    while (_showTime + Time::TOLERANCE < showTime)
        co_await Wait::NextFrame();
    Hide();
}

} // namespace CoreUI
