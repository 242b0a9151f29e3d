#pragma once

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// How far along a move is at `t`. Exactly 0 and 1 at the ends, to which `t` is clamped.
float Eased(Ease ease, float t);
