/*
 * Builds small trees with layout components, has the children placed by a frame or by an explicit
 * refresh, and compares their sizes and places. Most checks go through one string that lists the
 * children in order, so a wrong number shows up next to its neighbours.
 */
#include "engine/widgets/layout/Layout.h"

#include "engine/scene/Box.h"
#include "engine/widgets/Text.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace {

using LayoutTest = EngineTest;

// Each child's size and the place of its top left corner from the parent's, as "WxH+X+Y".
std::string Places(const Ref<Node>& parent)
{
    const Rect outer = parent.As<Box>()->LocalRect();
    std::string places;
    for (const Ref<Node>& child : parent->Children()) {
        const Rect rect = child.As<Box>()->LocalRect();
        // The child's position plus the corner of its own rectangle, so the pivot does not matter.
        // The y axis points up while the string counts down from the top, hence the swapped
        // subtraction below.
        const Vec2 corner = child->Position() + rect.PointAt({0, 1});
        places += fmt::format("{}{:.0f}x{:.0f}+{:.0f}+{:.0f}", places.empty() ? "" : " ", rect.Size().x, rect.Size().y,
                              corner.x - outer.min.x, outer.max.y - corner.y);
    }
    return places;
}

} // namespace

TEST_F(LayoutTest, PlacesAndSizesChildren)
{
    // A plain child is 100 by 100. In the first row 100 + 20 + 80 = 200 of 400 are used, so
    // centring starts at x = 100. With Fill and a padding of 10 there are 380 to share: the
    // minimum of 80 comes off first and the other 300 are halved, giving 150 and 230. Preferred
    // widths of 100 and 900 do not fit in 400, so the second gets the 300 that are left.
    const struct {
        const char* layout;
        const char* children;
        const char* places;
    } cases[] = {
        {"RowLayout: { spacing: 20 }", "{}, { size: [80, 40], pivot: 0 }", "100x100+100+100 80x40+220+130"},
        {"ColumnLayout: { align: BottomLeft, padding: [10, 20, 30, 40], reverse: true }", "{}, { size: 50 }",
         "100x100+10+180 50x50+10+130"},
        {"RowLayout: { align: TopLeft }",
         "{ active: false }, { LayoutElement: { ignore: true } }, { LayoutElement: { minSize: [30, 0] } }",
         "100x100+150+100 100x100+150+100 30x100+0+0"},
        {"RowLayout: { childWidth: Fill, childHeight: Fill, padding: 10 }", "{}, { LayoutElement: { minSize: 80 } }",
         "150x280+10+10 230x280+160+10"},
        {"RowLayout: { childWidth: Preferred }", "{}, { LayoutElement: { preferredSize: [900, 0] } }",
         "100x100+0+100 300x100+100+100"},
        {"GridLayout: { cellSize: [150, 50], spacing: 10, align: Top }", "{}, {}, {}",
         "150x50+45+0 150x50+205+0 150x50+45+60"},
        {"GridLayout: { columns: 2, alignLastRow: true }", "{}, {}, {}",
         "100x100+100+50 100x100+200+50 100x100+150+150"},
    };
    for (const auto& [layout, children, places] : cases) {
        const Ref<Node> node = Make(fmt::format("{{ size: [400, 300], {}, children: [{}] }}", layout, children));
        Step();
        EXPECT_EQ(Places(node), places) << layout;
    }
}

TEST_F(LayoutTest, NestedBubblesSettleInOnePassEvenWhileInactive)
{
    const Ref<Box> list = Make(R"(
        size: [800, 0]
        active: false
        ColumnLayout: { spacing: 10, align: TopLeft }
        Fitter: { height: true }
        children:
          - name: bubble
            RowLayout: { padding: 20, childWidth: Preferred, childHeight: Preferred }
            Fitter: { width: true, height: true, maxSize: [400, 0] }
            children: [{ Text: { text: So good, wrap: true } }]
          - name: footer
    )")
                              .As<Box>();
    const Ref<Text> text = list->GetInChildren<Text>();
    const Ref<Box> bubble = list->Find("bubble").As<Box>();

    // The list is inactive and no frame is stepped, so this call has to do the whole layout.
    Layout::Refresh(*list);
    EXPECT_TRUE(Near(bubble->Size(), {text->PreferredSize().x + 40, 88}));
    EXPECT_EQ(text->LineCount(), 1);

    text->SetText("That looks so good, I want some");
    Layout::Refresh(*list);
    // The bubble stops at 400, which leaves 360 for the text. It breaks into two lines of 48, so
    // the height is 96 + 40 = 136, and the list needs 136 + 10 + 100 = 246. The heights depend on
    // the wrapped width, so widths have to settle first.
    EXPECT_EQ(Places(list), "400x136+0+0 100x100+0+146");
    EXPECT_TRUE(Near(list->Size(), {800, 246}));
    EXPECT_EQ(text->DrawnFontSize(), 40);
}

TEST_F(LayoutTest, LeavesAMovedChildAloneUntilItsPlaceChanges)
{
    const Ref<Node> row = Make("{ size: [400, 100], RowLayout: { align: Left }, children: [{}, {}] }");
    Step();
    row->Child(1).AsBox()->SetAnchoredPosition({300, -50});
    Step();
    // The place that the row gives this child is still x = 100, so the layout does not pull it
    // back from 250.
    EXPECT_EQ(Places(row), "100x100+0+0 100x100+250+0");

    // Moves the second child's place from 100 to 0, and with that the layout takes hold of it
    // again.
    row->Child(0).Destroy();
    Step();
    EXPECT_EQ(Places(row), "100x100+0+0");
}
