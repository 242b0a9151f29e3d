/*
 * Connects three on/off buttons to the stored settings. Each time the popup is shown, Bind gives a
 * button its stored state and the setter to run on a flip; the setter stores the value and then
 * applies it.
 */
#include "screens/settings/SettingsPopup.h"

#include "core/data/DataBaseManager.h"
#include "core/foundation/VibrationController.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "screens/settings/OnOffBtnController.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

void SetSound(bool on)
{
    Db().settings.SetSoundStatus(on);
    if (!on)
        Sounds().StopEffects();
}

void SetMusic(bool on)
{
    Db().settings.SetMusicStatus(on);
    on ? Sounds().PlayBGM() : Sounds().StopMusic();
}

void SetVibration(bool on)
{
    Db().settings.SetVibrateStatus(on);
    // Runs after the new status is stored and before the sample buzz below, which is given only
    // when switching on.
    VibrationController::UpdateVibrateStatus();
    if (on)
        Ui().Vibrate();
}

// Only a stored 1 counts as on. The setter is a template argument, so the lambdas need no
// captures.
template <void (*set)(bool)>
void Bind(OnOffBtnController& button, int stored)
{
    button.SetData(
        stored == 1, [] { set(true); }, [] { set(false); });
}

} // namespace

void SettingsPopup::OnCreate()
{
    OvershootPopup::OnCreate();
    // Unlike a popup's usual close button, it does not wait for the zoom to end.
    _btnBack->clicked.Connect(this, [this] { ClosePopup({}); });
}

// The caller's close action is ignored: the base gets an empty one.
void SettingsPopup::Show(Action)
{
    _parent->SetAnchoredPosition({0, 0});
    OvershootPopup::Show({});
    Bind<SetSound>(*_btnSounds, Db().settings.GetSoundStatus());
    Bind<SetVibration>(*_btnVibration, Db().settings.GetVibrateStatus());
    Bind<SetMusic>(*_btnMusic, Db().settings.GetMusicStatus());
}

void SettingsPopup::Describe(Fields& fields)
{
    OvershootPopup::Describe(fields);
    fields("btnSounds", _btnSounds)("btnMusic", _btnMusic)("btnVibration", _btnVibration);
    fields("btnBack", _btnBack)("parent", _parent);
}

} // namespace CoreUI
