/*
 * Drags, flings and jumps through a scroll view, its bar and a recycling list, one frame at a
 * time. The view tests watch the offset of the content, which the finger, the bar and tweens all
 * move. The list tests supply cells from a source with two cell sizes, so the index and place of a
 * cell can be worked out by hand.
 */
#include "TouchTest.h"
#include "engine/content/Registry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Scrollbar.h"

namespace {

// A shelf 2600 wide behind a view 600 wide.
class ScrollViewTest : public TouchTest {
protected:
    ScrollViewTest()
    {
        Show(R"(
- name: shelf
  size: [600, 400]
  Clip: {}
  ScrollView: { horizontal: true, horizontalBar: bar }
  children:
    - name: content
      anchor: left
      pivot: [0, 0.5]
      size: [2600, 400]
      children: [{ name: item, anchor: left, position: [300, 0], size: 300, Button: {} }]
- { name: bar, position: [0, -400], size: [1000, 40], Scrollbar: {}, children: [{ name: handle, anchor: stretch }] })");
        scroll = Get<ScrollView>("shelf");
    }

    // Runs from 0 at the start to -2000 at the far end, as 2600 of content pass through a view of
    // 600.
    float Offset() const { return scroll->content->AnchoredPosition().x; }

    Ref<ScrollView> scroll;
};

TEST_F(ScrollViewTest, TakesOverADragFromAButtonButNotAShakyTap)
{
    int clicks = 0;
    int drags = 0;
    Get<Button>("item")->clicked.Connect(canvas.Get(), [&] { ++clicks; });
    scroll->dragBegan.Connect(canvas.Get(), [&] { ++drags; });

    // Too short to count as a drag, so the button keeps the press and clicks.
    Drag({0, 0}, {-10, 5});
    Up();
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Offset(), 0, 0.1f);

    // A finger that rests before it lifts flings nothing.
    Drag({0, 0}, {-100, 50});
    Step(30);
    Up();
    Step(30);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drags, 1);
    // The content follows the finger by the full 100, with nothing lost to the distance that
    // started the drag, and ignores the 50 upwards as only horizontal is on.
    EXPECT_TRUE(Near(scroll->content->AnchoredPosition(), {-100, 0}, 0.1f));
}

TEST_F(ScrollViewTest, GlidesUntilCaughtAndSpringsBackFromItsEnds)
{
    Drag({200, 0}, {0, 0});
    Up();
    Step(10);
    // The finger moved 200, so anything beyond that is the glide after the release.
    EXPECT_LT(Offset(), -280);
    EXPECT_LT(scroll->Velocity().x, 0);
    Down({0, 0});
    const float caught = Offset();
    Step(10);
    Up();
    EXPECT_EQ(Offset(), caught);

    scroll->SetNormalizedX(0);
    Drag({-200, 0}, {200, 0});
    EXPECT_GT(Offset(), 100);
    // Past its end the content gives way by less than the finger's 400.
    EXPECT_LT(Offset(), 250);
    EXPECT_LT(scroll->NormalizedPosition().x, 0);
    Up();
    Step(60);
    EXPECT_NEAR(Offset(), 0, 0.5f);

    scroll->elastic = false;
    Drag({-200, 0}, {200, 0});
    EXPECT_NEAR(Offset(), 0, 0.01f);
}

TEST_F(ScrollViewTest, TheBarAndTheViewFollowEachOther)
{
    float reported = 0;
    scroll->moved.Connect(canvas.Get(), [&](Vec2 position) { reported = position.x; });
    scroll->TweenNormalizedPosition({0.5f, 0}, 0.25f);
    Step(20);
    EXPECT_NEAR(Offset(), -1000, 0.1f);
    EXPECT_NEAR(reported, 0.5f, 1e-3f);
    EXPECT_NEAR(Get<Scrollbar>("bar")->Value(), 0.5f, 1e-3f);

    Down({80, -400});
    // Pressing the handle off its centre does not make it jump. The move then goes past the end of
    // the bar at 500, and the view stops at its own end.
    EXPECT_NEAR(Offset(), -1000, 0.1f);
    Move({600, -400});
    EXPECT_NEAR(Offset(), -2000, 0.1f);
}

class CountingCell : public ListCell {
public:
    int refreshes = 0;

    void OnRefresh() override { ++refreshes; }
};

// Cells of 100 and 200 in turn.
class Rows : public Component, public ListSource {
public:
    int count = 1000;

    int CellCount() const override { return count; }
    float CellSize(int index) const override { return index % 2 == 0 ? 100 : 200; }
    // The list owns the supply of cells, so one that scrolled out can be handed out again instead
    // of building a new one.
    Ref<ListCell> CellAt(RecyclingList& list, int) override { return list.TakeCell(_cell); }

private:
    Asset<Template> _cell = std::make_shared<Template>(Data::Parse("{ size: 10, CountingCell: {} }", "cell.yaml"));
};

using RecyclingListTest = TouchTest;

TEST_F(RecyclingListTest, KeepsOnlyTheCellsInViewOnEitherAxis)
{
    // The template in Rows names this type, so it has to be known before a cell is made.
    Registry::Add<CountingCell>();
    for (const auto& [axis, forward] : {std::pair{"vertical", Vec2(0, -1)}, {"horizontal", Vec2(1, 0)}}) {
        SCOPED_TRACE(axis);
        Show(std::string("- { name: list, size: 600, RecyclingList: { spacing: 10 }, ScrollView: { ") + axis +
             ": true }, children: [{ name: content }] }");
        const Ref<RecyclingList> list = Get<RecyclingList>("list");
        const Ref<Rows> rows = canvas->Add<Rows>();
        list->SetSource(rows.Get());
        list->Reload();
        // With the spacing of 10 the cells start at 0, 110, 320, 430 and 640, so four of them
        // reach into the 600 in view.
        EXPECT_EQ(list->VisibleCells().size(), 4u);

        list->JumpTo(501);
        const Ref<CountingCell> cell = list->VisibleCells().front().As<CountingCell>();
        EXPECT_EQ(cell->Index(), 501);
        // Cell 501 is 200 long and starts at the edge of the view, 300 from the middle, so its
        // centre is 200 away, or 2 world units.
        EXPECT_TRUE(Near(cell->GetNode().WorldPosition(), forward * -2.f, 0.01f));
        list->RefreshVisible();
        EXPECT_EQ(cell->refreshes, 1);

        Drag({0, 0}, forward * -400.f);
        // Cells 501 and 502 with their gaps take 200 + 10 + 100 + 10 = 320, and 503 reaches from
        // there to 520, so it is first in view at 400.
        EXPECT_EQ(list->VisibleCells().front()->Index(), 503);
        Up();
        Step(120);
        // An index past the end stops at the last cell, which then ends flush with the view.
        list->JumpTo(5000);
        EXPECT_EQ(list->VisibleCells().back()->Index(), 999);
        EXPECT_TRUE(Near(list->VisibleCells().back()->GetNode().WorldPosition(), forward * 2.f, 0.01f));
        EXPECT_LE(list->Scroll().content->ChildCount(), 5);

        // Shrinks the list while it is scrolled to its end, so the view has to come back to the
        // one cell left.
        rows->count = 1;
        list->Reload();
        Step(30);
        ASSERT_EQ(list->VisibleCells().size(), 1u);
        EXPECT_TRUE(Near(list->VisibleCells().front()->GetNode().WorldPosition(), forward * -2.5f, 0.01f));
        canvas->Destroy();
    }
}

TEST_F(RecyclingListTest, AHugeListScrollsExactlyWithoutMeasuringEveryCell)
{
    Registry::Add<CountingCell>();
    Show("- { name: list, size: 600, RecyclingList: {}, ScrollView: { vertical: true, inertia: false },"
         " children: [{ name: content }] }");
    const Ref<RecyclingList> list = Get<RecyclingList>("list");
    const Ref<Rows> rows = canvas->Add<Rows>();
    // At about 150 each, the cells before START add up to 1.35e11. A float of that size moves in
    // steps of 8192, so a plain offset from the first cell could not place anything to within
    // 0.01.
    rows->count = 1'000'000'000;
    list->SetSource(rows.Get());
    list->Reload();

    // Far enough, both ways, to leave the stretch that was measured first. Two cells are 300 long.
    constexpr int START = 900'000'000;
    list->JumpTo(START);
    int expected = START;
    for (const int cells : {20, -20}) {
        for (int step = 0; step < 60; ++step) {
            Box& content = *list->Scroll().content;
            // A frame moves the content by 20 * 150 = 3000, five times the view, so no cell stays
            // in sight between frames. Adding to the position read just now, rather than to a
            // remembered one, leaves the list free to shift its content.
            content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, 150 * cells));
            Step();
            expected += cells;
            const Ref<ListCell> top = list->VisibleCells().front();
            ASSERT_EQ(top->Index(), expected);
            // The index stays even, so the top cell is 100 long and its centre lies 50 below the
            // upper edge at 300.
            ASSERT_TRUE(Near(top->GetNode().WorldPosition(), {0, 2.5f}, 0.01f));
        }
    }
}

} // namespace
