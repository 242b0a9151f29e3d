/*
 * Follows a popup through opening, closing and being shown again, with real taps on the canvas.
 * The waits are tied to the animation: it is still swelling at 0.35 seconds, at rest by 0.6, and
 * gone 0.35 seconds after a closing tap.
 */
#include "WidgetTest.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Pointer.h"
#include "ui/popups/OvershootPopup.h"

using namespace CoreUI;

namespace {

const Vec2 ON_THE_BACKDROP(270, 900);

class PopupTest : public WidgetTest {
protected:
    // The popup starts inactive, so nothing runs before Show. The component is one more line of
    // the template, which lets a test swap in a subclass with its own settings.
    static Ref<BasePopupController> MakePopup(const std::string& component = "BasePopupController: {}")
    {
        return Make<BasePopupController>("include: UI/Popup\nactive: false\n" + component);
    }

    int closes = 0;
};

TEST_F(PopupTest, SwellsAndSettlesDeafToPresses)
{
    const auto popup = MakePopup();
    popup->Show(Counting(closes));
    StepSeconds(0.35f);
    EXPECT_NEAR(popup->content->Scale().x, 1.2f, 0.01f);
    EXPECT_EQ(popup->shadowImg->GetColor(), Color::Black(0.8f));

    // Still scaling, so this tap must be lost, not kept for later.
    Tap("closeBtn");
    StepSeconds(0.2f);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(popup->content->Scale(), Vec2(1));
    EXPECT_FALSE(popup->IsScaling());
}

TEST_F(PopupTest, ClosesOncePerShowingByEitherButton)
{
    for (const char* component : {"BasePopupController: {}", "OvershootPopup: { zoomInDelay: 0.15 }"}) {
        SCOPED_TRACE(component);
        const auto popup = MakePopup(component);
        closes = 0;
        for (int showing = 1; showing <= 3; ++showing) {
            popup->Show(Counting(closes));
            EXPECT_EQ(popup->content->Scale(), Vec2(0));
            StepSeconds(0.6f);
            // The second showing closes by the backdrop, the others by the button. The extra tap
            // after it falls into the closing animation and must not count again.
            Tap(showing == 2 ? ON_THE_BACKDROP : TargetPosition("closeBtn"));
            Tap(ON_THE_BACKDROP);
            EXPECT_EQ(closes, showing);
            // The callback runs at the tap, while the node stays active until the popup has
            // shrunk.
            EXPECT_TRUE(popup->IsNodeActive());
            StepSeconds(0.35f);
            EXPECT_FALSE(popup->IsNodeActive());
        }
    }
}

TEST_F(PopupTest, ShowingWhileItClosesKeepsItOpen)
{
    const auto popup = MakePopup("OvershootPopup: {}");
    popup->Show();
    StepSeconds(0.1f);
    popup->ClosePopup(Counting(closes));
    StepSeconds(0.2f);
    popup->Show();
    StepSeconds(1);
    EXPECT_TRUE(popup->IsNodeActive());
    EXPECT_FLOAT_EQ(popup->shadowImg->Alpha(), 0.8f);
    // Showing again also drops the callback of the closing it interrupted.
    EXPECT_EQ(closes, 0);
}

TEST_F(PopupTest, KeepsPressesFromTheWorldAndStaysWhenItsPanelIsTapped)
{
    const auto popup = MakePopup();
    popup->Show();
    StepSeconds(0.6f);
    Down({270, 480});
    Step();
    EXPECT_FALSE(Pointer::IsHeld());
    Up();
    StepSeconds(0.5f);
    EXPECT_TRUE(popup->IsNodeActive());
}

} // namespace
