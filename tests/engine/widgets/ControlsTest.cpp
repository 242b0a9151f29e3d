/*
 * Plays touches, typing and frames into buttons, toggles, sliders and text inputs built from YAML,
 * then checks their values, their signals and how they look. Input goes through the simulated
 * device, and effects that take time need further steps before they can be checked.
 */
#include "TouchTest.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

namespace {

using ControlsTest = TouchTest;

TEST_F(ControlsTest, AButtonSquashesOnlyInThePictureAndOnRealTime)
{
    Show("- { name: go, size: 200, Image: { color: '#FF0000' }, Button: {} }");
    int clicks = 0;
    Get<Button>("go")->clicked.Connect(canvas.Get(), [&] { ++clicks; });
    // Lies 4 inside the button's edge at 100, so a squash to less than 96% uncovers it.
    const Vec2 edge(96, 0);
    const auto edgeIsDrawn = [&] {
        const Vec2 pixel = PixelOf(edge);
        return Renderer::DrawToPicture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) ==
               Pixel{255, 0, 0, 255};
    };
    // With game time stopped, the squash and its return can only run on real time.
    Time::SetScale(0);

    Down(edge);
    Step(10);
    EXPECT_FALSE(edgeIsDrawn());
    EXPECT_EQ(canvas->Find("go")->Scale(), Vec2(1));
    Up();
    EXPECT_EQ(clicks, 1);
    Step(40);
    EXPECT_TRUE(edgeIsDrawn());

    Drag({0, 0}, {300, 0});
    Up();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AGroupTellsTheOldToggleBeforeTheNew)
{
    Show(R"(
- name: tabs
  ToggleGroup: {}
  children:
    - { name: a, position: [-200, 0], Toggle: { group: tabs } }
    - { name: b, Toggle: { group: tabs, on: true }, children: [{ name: checkmark }] }
- { name: lone, position: [200, 0], Toggle: {} })");
    std::string told;
    for (const std::string name : {"a", "b", "lone"})
        Get<Toggle>(name)->changed.Connect(canvas.Get(), [&told, name](bool on) { told += name + (on ? "+ " : "- "); });

    for (const float x : {-200, -200, 200, 200})
        Tap({x, 0});
    Get<Toggle>("a")->SetOn(false);
    // The second tap on a tells nothing, since a tap does not switch off the chosen toggle of a
    // group, though SetOn does. The lone toggle goes on and off freely.
    EXPECT_EQ(told, "b- a+ lone+ lone- a- ");
    EXPECT_FALSE(canvas->Find("checkmark")->IsActive());
}

TEST_F(ControlsTest, ASliderShowsItsValueAndFollowsTheFingerOnlyIfInteractable)
{
    Show(R"(
- name: bar
  size: [400, 60]
  Slider: { value: 0.5 }
  children: [{ name: fill, anchor: stretch, Image: {} }, { name: handle }])");
    const Ref<Slider> bar = Get<Slider>("bar");
    Tap({-100, 0});
    // The slider is not interactable yet, so the tap leaves its value alone.
    EXPECT_EQ(bar->fill->Fill(), 0.5f);

    bar->TweenValue(2, 0.1f);
    Step(10);
    EXPECT_EQ(bar->Value(), 1);

    bar->SetInteractable(true);
    Drag({100, 0}, {-100, 300});
    // The bar spans -200 to 200, so x = -100 gives 100 / 400 = 0.25, even though the finger has
    // gone far above the bar.
    EXPECT_NEAR(bar->fill->Fill(), 0.25f, 1e-3f);
    EXPECT_TRUE(Near(bar->handle->Position(), {-100, 0}, 0.1f));
}

TEST_F(ControlsTest, ATextInputTakesTypingWhileItHasTheKeyboard)
{
    Show(R"(
- name: box
  size: [400, 100]
  TextInput: { maxLength: 3 }
  children: [{ name: label, anchor: stretch, Text: {} }, { name: placeholder }])");
    const Ref<TextInput> input = Get<TextInput>("box");
    const auto type = [&](std::string text) {
        device.Post({.kind = DeviceEvent::Kind::Text, .text = std::move(text)});
        Step();
    };

    type("x");
    EXPECT_TRUE(input->placeholder->IsActive());
    Tap({0, 0});
    EXPECT_TRUE(device.Requested().keyboard);
    type("a\tbécd");
    // The tab is dropped, and the limit of 3 counts characters rather than bytes: é takes two
    // bytes in UTF-8.
    EXPECT_EQ(input->label->GetText(), "abé");
    EXPECT_FALSE(input->placeholder->IsActive());

    device.Post({DeviceEvent::Kind::Backspace});
    // Filters only what is typed from here on: the backspace takes é, the letters ab stay, z is
    // dropped and 7 is added.
    input->digitsOnly = true;
    type("z7");
    Tap({0, 500});
    device.Post({DeviceEvent::Kind::Backspace});
    Step();
    EXPECT_EQ(input->GetText(), "ab7");
    EXPECT_FALSE(device.Requested().keyboard);
}

} // namespace
