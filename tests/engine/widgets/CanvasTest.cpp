/*
 * Checks canvases by their geometry on several screen shapes and by pixels read back from a drawn
 * picture. Screen canvases have to fill the camera whatever their parent does, while world and
 * nested ones keep their own place and draw order.
 */
#include "engine/widgets/Canvas.h"

#include "CanvasPictureTest.h"
#include "engine/platform/Screen.h"

using CanvasTest = CanvasPictureTest;

TEST_F(CanvasTest, FitsTheDesignSpaceAndFillsTheCameraUnderAnyParent)
{
    // The design of 1080 by 1920 fits whole and the other direction gains room: 540 by 1200 has
    // the scale min(0.5, 0.625) = 0.5, hence a height of 2400.
    const struct {
        int width, height;
        Vec2 size;
    } cases[] = {{540, 960, {1080, 1920}}, {540, 1200, {1080, 2400}}, {720, 960, {1440, 1920}}};

    for (const auto& [width, height, size] : cases) {
        Screen::SetSize(width, height);
        const Ref<Node> parent = Make("{ position: [3, -2], rotation: 30, scale: 0.5 }");
        const Ref<Canvas> fitted = Make("{ anchor: stretch, Canvas: {} }", parent)->Get<Canvas>();
        const Vec2 corner = Vec2(Screen::Aspect(), 1) * 9.6f;

        EXPECT_TRUE(Near(fitted->GetBox().Size(), size));
        EXPECT_TRUE(Near(fitted->GetNode().ToWorld().Point(size / 2.f), corner));
        EXPECT_TRUE(Near(fitted->ScreenToCanvas(Screen::Size()), size / 2.f, 0.01f));
        EXPECT_TRUE(Near(fitted->CanvasToScreen(-size / 2.f), Vec2(0), 0.01f));

        // A scale of zero has no inverse, so this checks that the canvas recovers once its parent
        // has a usable scale again.
        parent->SetScale(0);
        Step();
        parent->SetScale(2);
        Step();
        EXPECT_TRUE(Near(fitted->GetNode().ToWorld().Point(size / 2.f), corner));
    }
}

TEST_F(CanvasTest, WorldAndNestedCanvasesStayPutAndSortByThemselves)
{
    Make("{ size: 100, position: [2, 0], scale: 0.01, Canvas: { mode: World, order: 1 }, Image: {color: '#FF0000'} }");
    Add("{ size: 100, position: [-200, 0], Canvas: { mode: Nested, order: 1 }, Image: { color: '#00FF00' } }");
    // Added last and wide enough to cover both points checked, so the other two show there only
    // through their order of 1.
    Add("{ size: 600, Image: { color: '#0000FF' } }");
    Step();
    Shoot();

    EXPECT_EQ(At({200, 0}).r, 255);
    EXPECT_EQ(At({-200, 0}).g, 255);
    EXPECT_EQ(At({0, 0}).b, 255);
}

TEST_F(CanvasTest, NestedGroupsMultiplyAlpha)
{
    Add("{ size: 100, CanvasGroup: { alpha: 0.5 }, children: [{ CanvasGroup: { alpha: 0.5 }, Image: {} }] }");
    Shoot();
    EXPECT_NEAR(At({0, 0}).r, 64, 2);
}
