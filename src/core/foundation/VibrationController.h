#pragma once

#include "core/foundation/Singletons.h"

// The device's vibration, behind the player's setting.
// The setting is read once at the start; whoever changes it says so here.
class VibrationController : public KSingleton<VibrationController> {
public:
    static bool VibrateState() { return Instance()->_vibrateState; }
    // Reads the stored setting: at the start, and again after the settings popup has stored a new one.
    static void LoadVibrateSetting();
    static void UpdateVibrateStatus() { LoadVibrateSetting(); }
    static void TurnOnVibrate() { Instance()->_vibrateState = true; }
    static void TurnOffVibrate() { Instance()->_vibrateState = false; }
    static void OnOffVibrate() { Instance()->_vibrateState = !VibrateState(); }

    static void VibrateShort();
    static void VibrateLong(float seconds);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    int _shortVibration = 0;
    bool _vibrateState = false;
};
