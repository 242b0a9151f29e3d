/*
 * Turns the share of time that has passed into the share of a move that is done. `Eased` deals
 * with both ends itself and picks a curve for what lies between. The `Out` and `InOut` forms are
 * made from the easing-in curves, while `Bounce` is written directly as an easing-out one.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float OVERSHOOT = 1.70158f;

// Every curve is written once, easing in; the other forms are its reflections.
using Curve = float (*)(float);

float Sine(float t)
{
    return 1 - std::cos(t * PI / 2);
}

template <int exponent>
float Power(float t)
{
    return std::pow(t, static_cast<float>(exponent));
}

// Below 0 until `t` is about 0.63, so the move first backs away from its goal.
float Back(float t)
{
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

float Elastic(float t)
{
    return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * 2 * PI / 3);
}

float Out(Curve curve, float t)
{
    return 1 - curve(1 - t);
}

// With `Power<2>`, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(Curve curve, float t)
{
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

// A fall and three ever smaller parabolas.
float Bounce(float t)
{
    // The arcs meet at x = 1, 2 and 2.5, where each reaches 1.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float lowest) { return (x - middle) * (x - middle) + lowest; };
    if (x < 1)
        return arc(0, 0);
    if (x < 2)
        return arc(1.5f, 0.75f);
    return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

} // namespace

float Eased(Ease ease, float t)
{
    // The curves need not hit the ends exactly: `Elastic` at 0 is about -0.0005.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Power<2>(t);
        case Ease::OutQuad: return Out(Power<2>, t);
        case Ease::InOutQuad: return InOut(Power<2>, t);
        case Ease::InCubic: return Power<3>(t);
        case Ease::OutCubic: return Out(Power<3>, t);
        case Ease::InOutCubic: return InOut(Power<3>, t);
        case Ease::InQuart: return Power<4>(t);
        case Ease::OutQuart: return Out(Power<4>, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic: return Out(Elastic, t);
    }
    return t;
}
