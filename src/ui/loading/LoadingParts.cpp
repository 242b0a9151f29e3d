/*
 * Runs three independent pieces of loading decoration: a bar, a line of text and an icon. The bar
 * is driven from outside, by one call that starts it with a duration and another that fills it.
 * The text and the icon run endless routines, started when their component is enabled and stopped
 * when it is disabled.
 */
#include "ui/loading/LoadingParts.h"

#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

namespace CoreUI {

namespace {

constexpr float BEAT_SECONDS = 0.2f;
constexpr int MAX_DOTS = 3;

} // namespace

void LoadingProcess::StartLoading(float time)
{
    _slideProcessImg->KillTweens();
    _slideProcessImg->SetValue(0);
    _slideProcessImg->TweenValue(1, time, Ease::Linear);
}

void LoadingProcess::StopLoading()
{
    // The running tween has to go first, or its next step would pull the bar back from full.
    _slideProcessImg->KillTweens();
    _slideProcessImg->SetValue(1);
}

void LoadingProcess::Describe(Fields& fields)
{
    fields("slideProcessImg", _slideProcessImg);
}

void LoadingText::Describe(Fields& fields)
{
    fields("loadingTxt", _loadingTxt);
}

Routine LoadingText::RunDots()
{
    _loadingTxt->SetText("Loading");
    // The count wraps modulo 4, so the texts carry 0, 1, 2, 3 and again 0 dots. The bare word set
    // above makes the first round show it for two beats.
    for (int dots = 0;; dots = (dots + 1) % (MAX_DOTS + 1)) {
        co_await Wait::Seconds(BEAT_SECONDS);
        _loadingTxt->SetText("Loading" + std::string(dots, '.'));
    }
}

void LoadingChangeIcon::Describe(Fields& fields)
{
    fields("icon", _icon)("iconsSpr", _iconsSpr);
}

Routine LoadingChangeIcon::Cycle()
{
    // Zero for an empty list, and then the loop ends before its body or its modulo is reached.
    const int count = static_cast<int>(_iconsSpr.size());
    // Endless while there are icons, on purpose: the routine ends with its node.
    // NOLINTNEXTLINE(bugprone-infinite-loop,clang-diagnostic-for-loop-analysis)
    for (int index = Random::Int(0, count); count > 0; index = (index + 1) % count) {
        _icon->SetSprite(_iconsSpr[index]);
        co_await Wait::Seconds(BEAT_SECONDS);
    }
}

} // namespace CoreUI
