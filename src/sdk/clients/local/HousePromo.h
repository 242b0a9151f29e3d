#pragma once

#include "sdk/clients/local/Intermission.h"

class Button;
class Image;
class Text;

namespace KestovaSDK {

// The game's advert for itself, with its countdown and its close button.
// It starts as it is made, and destroys itself when the time is up or the player has had enough.
class HousePromo : public Intermission {
public:
    Signal<> clicked;
    // Whether it was watched to its end.
    Signal<bool> closed;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void ShowTimeLeft(float seconds);
    void Close(bool watched);

    float _seconds = 5;
    Ref<Text> _countdownTxt;
    Ref<Image> _countdownRing;
    Ref<Button> _btnCloseAd;
    Ref<Button> _btnPromo;
};

} // namespace KestovaSDK
