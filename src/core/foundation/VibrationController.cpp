/*
 * Gates vibration calls on a flag held by the instance, which is loaded from the stored settings.
 */
#include "core/foundation/VibrationController.h"

#include "core/data/DataBaseManager.h"
#include "engine/content/Fields.h"
#include "engine/platform/Device.h"

void VibrationController::LoadVibrateSetting()
{
    Instance()->_vibrateState = Db().settings.GetVibrateStatus() == 1;
}

void VibrationController::VibrateShort()
{
    if (VibrateState())
        Device::Current().Vibrate(Instance()->_shortVibration);
}

void VibrationController::VibrateLong(float seconds)
{
    // Seconds become whole thousandths: 0.5 gives 500.
    if (VibrateState())
        Device::Current().Vibrate(static_cast<int>(seconds * 1000));
}

void VibrationController::Describe(Fields& fields)
{
    fields("shortVibration", _shortVibration);
}

void VibrationController::OnCreate()
{
    // The base registers the instance first; loading the setting then writes through it.
    KSingleton::OnCreate();
    LoadVibrateSetting();
}
