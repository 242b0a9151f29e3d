/*
 * Drives the settings popup by taps and checks what the player would see, hear and feel: the
 * picture on a switch, the sounds playing and the vibrations requested. The fixture opens the
 * popup from home and tells a switch's state from its sprite, and the tests combine that with
 * restarts and repeated openings. The last test leaves the popup aside and puts a lone switch on
 * the current screen to watch its slider move.
 */
#include "core/sound/SoundManager.h"
#include "engine/content/Template.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "screens/settings/SettingsPopup.h"
#include "screens/settings/SwitchUIButtonController.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"
#include "ui/spawner/UISpawner.h"

using namespace CoreUI;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SettingsTest : public GameTest {
protected:
    void OpenSettings()
    {
        GoHome();
        Tap("btnSetting");
        StepSeconds(0.5f);
    }

    // The state is read from the picture, not from the stored setting, so a switch that saved its
    // value but kept the old icon would still fail.
    static bool ShowsOn(std::string_view button, const std::string& setting)
    {
        const Ref<Image> icon = Ui().settingsPop->GetNode().Find(button)->Get<Image>();
        return icon->GetSprite() == Content::Load<Sprite>("Settings/" + setting + "/On");
    }
};

TEST_F(SettingsTest, EachSwitchStartsOnAndSurvivesARestart)
{
    const std::pair<const char*, const char*> switches[] = {
        {"btnSounds", "Sound"}, {"btnMusic", "Music"}, {"btnVibration", "Vibration"}};
    OpenSettings();
    for (const auto& [button, setting] : switches) {
        EXPECT_TRUE(ShowsOn(button, setting)) << button;
        Tap(button);
        EXPECT_FALSE(ShowsOn(button, setting)) << button;
    }

    // The restart follows the three taps, so an off picture in the second pass can come only from
    // a stored setting.
    Restart();
    OpenSettings();
    for (const auto& [button, setting] : switches)
        EXPECT_FALSE(ShowsOn(button, setting)) << button;
    EXPECT_THAT(Sounds(), testing::IsEmpty());
}

TEST_F(SettingsTest, SoundAndMusicLeaveEachOtherAloneWhicheverTunePlays)
{
    OpenSettings();
    ::Sounds().SetScreenTune(Tune::Mukbang);
    ::Sounds().PlayBGM();
    ::Sounds().PlaySound("Simmer");
    Tap("btnSounds");
    // The tune plays on while the Simmer effect is gone, which shows that btnSounds silences
    // effects without touching music.
    EXPECT_THAT(Sounds(), ElementsAre(HasSubstr("BGM_Mukbang")));
    Tap("btnMusic");
    EXPECT_THAT(Sounds(), testing::IsEmpty());
    Tap("btnMusic");
    EXPECT_THAT(Sounds(), ElementsAre(HasSubstr("BGM_Mukbang")));
}

TEST_F(SettingsTest, TurningVibrationOnBuzzesOnceHoweverOftenThePopupWasOpened)
{
    OpenSettings();
    Tap("btnVibration");
    Ui().Vibrate();
    OpenSettings();
    // The popup has now been opened twice, so a listener added at each opening would give two
    // buzzes instead of one at the next tap.
    EXPECT_THAT(Requested().vibrations, testing::IsEmpty());
    Tap("btnVibration");
    EXPECT_EQ(Requested().vibrations.size(), 1u);
}

TEST_F(SettingsTest, BackDoesNotWaitForTheOpeningZoom)
{
    GoHome();
    Tap("btnSetting");
    Until("SettingsPopup");
    StepSeconds(0.2f);
    // Proves that the tap below lands during the zoom; on a popup already at rest the test would
    // show nothing.
    ASSERT_TRUE(Ui().settingsPop->IsScaling());
    Tap("btnBack");
    StepSeconds(0.4f);
    EXPECT_FALSE(IsActive("SettingsPopup"));
}

TEST_F(SettingsTest, ASlidingSwitchTellsOfEachFlipAndCanTurnBackHalfway)
{
    GoHome();
    const Ref<Node> node = Content::Load<Template>("UI/Switch")->Instantiate(Spawner().CurrentScreen());
    const Ref<Slider> bar = node->GetInChildren<Slider>();
    const Ref<Node> knob = node->Find("switchRect");
    std::string flips;
    // The switch starts off, and the callbacks append + for on and - for off, so the string keeps
    // both the number and the order of flips.
    node->Get<SwitchUIButtonController>()->SetData(false, {node.Get(), [&] { flips += '+'; }},
                                                   {node.Get(), [&] { flips += '-'; }});
    const Vec2 offPosition = knob->Position();

    Tap("Switch(Clone)");
    // Two frames leave the slider strictly between 0 and 1, so the second tap meets it in motion.
    Step(2);
    EXPECT_THAT(bar->Value(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    Tap("Switch(Clone)");
    StepSeconds(0.3f);
    EXPECT_EQ(flips, "+-");
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_EQ(knob->Position(), offPosition);
}

} // namespace
