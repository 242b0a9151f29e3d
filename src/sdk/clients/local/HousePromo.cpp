/*
 * Runs a countdown on real time from the moment of creation and ends in Close, with true when the
 * time runs out and false when the close button is pressed. A press on the promo itself is only
 * passed on, and the countdown continues.
 */
#include "sdk/clients/local/HousePromo.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

#include <cmath>

namespace KestovaSDK {

void HousePromo::Describe(Fields& fields)
{
    fields("seconds", _seconds)("countdownTxt", _countdownTxt)("countdownRing", _countdownRing);
    fields("btnCloseAd", _btnCloseAd)("btnPromo", _btnPromo);
}

void HousePromo::OnCreate()
{
    _btnCloseAd->clicked.Connect(this, [this] { Close(false); });
    _btnPromo->clicked.Connect(this, [this] { clicked.Emit(); });

    ShowTimeLeft(_seconds);
    Tween::Value(*this, _seconds, 0.0f, _seconds, Ease::Linear, [this](float left) { ShowTimeLeft(left); })
        .Unscaled()
        .OnComplete(this, [this] { Close(true); });
}

void HousePromo::ShowTimeLeft(float seconds)
{
    // Rounding up shows 5 from the start and 1 through the last second, so 0 appears only at the
    // end.
    _countdownTxt->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
    _countdownRing->SetFill(seconds / _seconds);
}

void HousePromo::Close(bool watched)
{
    GetNode().Destroy();
    closed.Emit(watched);
}

} // namespace KestovaSDK
