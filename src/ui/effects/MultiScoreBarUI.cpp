/*
 * Sweeps a pointer along a bar of multipliers and reports each change of band while it moves.
 * StopChoosing freezes it and returns the band it stands in.
 */
#include "ui/effects/MultiScoreBarUI.h"

#include "engine/content/Fields.h"

namespace CoreUI {

namespace {

constexpr float DIRECTION_POSY = -20;
constexpr float DIRECTION_MINX = -380;
constexpr float DIRECTION_MAXX = 380;
constexpr float START_INSET = 5;
constexpr float SWEEP_SECONDS = 1.5f;

struct Band {
    float endX;
    int multiplier;
};
// The ends must rise from left to right, as the first one beyond x wins. At 0 that is 58, giving
// 10; at exactly -288 it is already the second band, giving 3.
constexpr Band BANDS[] = {{-288, 2}, {-174, 3}, {-64, 5}, {58, 10}, {174, 5}, {290, 3}};
constexpr int LAST_MULTIPLIER = 2;

int MultiplierAt(float x)
{
    for (const Band& band : BANDS)
        if (x < band.endX)
            return band.multiplier;
    return LAST_MULTIPLIER;
}

} // namespace

void MultiScoreBarUI::StartChoosing(Callback<int> act)
{
    direction->KillTweens();
    direction->SetAnchoredPosition({DIRECTION_MINX + START_INSET, DIRECTION_POSY});
    _act = std::move(act);
    // No band has this value, so the first reading is reported.
    _multiplier = -1;

    const auto sweepTo = [this](float x) {
        return direction->TweenAnchoredX(x, SWEEP_SECONDS, Ease::Linear).OnUpdate(this, &MultiScoreBarUI::ReadPointer);
    };
    // The first sweep starts slightly inside the left end, so the endless one is built separately
    // to cover the full width.
    sweepTo(DIRECTION_MAXX).OnComplete(this, [sweepTo] { sweepTo(DIRECTION_MINX).Yoyo(); });
}

int MultiScoreBarUI::StopChoosing()
{
    direction->KillTweens();
    ReadPointer();
    return _multiplier;
}

void MultiScoreBarUI::Describe(Fields& fields)
{
    fields("direction", direction);
}

void MultiScoreBarUI::ReadPointer()
{
    const int multiplier = MultiplierAt(direction->AnchoredPosition().x);
    if (std::exchange(_multiplier, multiplier) != multiplier)
        _act(multiplier);
}

} // namespace CoreUI
