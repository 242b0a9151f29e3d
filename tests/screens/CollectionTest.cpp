/*
 * Checks the grid of posts: how many rows it has and where it opens, that recycled tiles still
 * lead to their own post, and that leaving it restores home. The number of posts is written
 * straight to the preferences before the screen is opened, so huge and negative counts can be
 * tried without playing. Open returns the list inside the current collection screen, and the
 * reference is of use only while that screen exists.
 */
#include "core/data/DataBaseManager.h"
#include "engine/widgets/RecyclingList.h"
#include "screens/collection/CollectionPopup.h"
#include "screens/collection/CollectionScreen.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"

using namespace CoreUI;
using testing::IsSupersetOf;

namespace {

class CollectionTest : public GameTest {
protected:
    RecyclingList& Open(std::string_view button = "collectionBtn")
    {
        Tap(button);
        Until("btnBack");
        return *Ui().collectionScr->GetNode().GetInChildren<RecyclingList>();
    }

    // Home's fingerprint for the before and after comparison: names and heights in the order of
    // Targets(). The cast drops fractions of a pixel.
    std::vector<std::pair<std::string, int>> TargetsByHeight() const
    {
        std::vector<std::pair<std::string, int>> targets;
        for (const TouchTarget& target : Targets())
            targets.emplace_back(target.name, static_cast<int>(target.screenPosition.y));
        return targets;
    }
};

TEST_F(CollectionTest, OpensAtTheNewestPostsWithRoomForMore)
{
    struct Case {
        int stored, rows, firstRow;
    };
    // The expected values follow stored / 3 + 4 rows, at least 10, and a first row of stored / 3 -
    // 3, at least 0. So 30 gives 14 and 7, and 5000 gives 1670 and 1663. Two billion gives the
    // 333,333 + 4 rows of a million posts, and -7 gives the same as 0.
    for (const Case& with : {Case{0, 10, 0},
                             {11, 10, 0},
                             {12, 10, 1},
                             {30, 14, 7},
                             {31, 14, 7},
                             {5000, 1670, 1663},
                             {2'000'000'000, 333'337, 333'330},
                             {-7, 10, 0}}) {
        SCOPED_TRACE(with.stored);
        Prefs::SetInt(CONFIG::KEY_NUMBER_POSTS, with.stored);
        GoHome();
        const RecyclingList& list = Open();
        EXPECT_EQ(list.Count(), with.rows);
        // The row before it peeps out from under the banner.
        EXPECT_EQ(list.VisibleCells().front()->Index(), std::max(with.firstRow - 1, 0));
        // Holds for 333,337 rows as for 10: cells are made for what is in view, not for each row.
        EXPECT_LE(list.VisibleCells().size(), 6u);
        EXPECT_EQ(HasTarget("postBtn"), with.stored > 0);
    }
}

TEST_F(CollectionTest, ATileOpensItsOwnPostAlsoAfterItWasRecycled)
{
    Prefs::SetInt(CONFIG::KEY_NUMBER_POSTS, 31);
    GoHome();
    // Post 1 is the oldest and far from where the list opens, so its tile comes into view after
    // cells have been reused. The two unusual numbers identify it in the popup.
    Db().channel.SaveNumberHeartsEachGamePlay(1, 4321);
    Db().channel.SaveNumberViewersEachGamePlay(1, 1234);
    Open();
    for (int fling = 0; fling < 4; ++fling)
        Drag({270, 350}, {270, 900});
    StepSeconds(3);
    // A drag that begins and ends on tiles must not count as a tap on one.
    EXPECT_FALSE(IsActive("CollectionPopup"));

    Tap(Vec2(110, 350));
    const Ref<CollectionPopup> popup = UntilActive<CollectionPopup>();
    Until([&] { return !popup->IsScaling(); });
    EXPECT_THAT(Texts(), IsSupersetOf({"4321", "1234"}));
    Tap("closeBtn");
    Until("btnBack");
}

// None of these posts has a photo on disk, which each tile shows as a stand-in.
TEST_F(CollectionTest, FiveThousandPostsScrollBothWaysAndATileOpens)
{
    Prefs::SetInt(CONFIG::KEY_NUMBER_POSTS, 5000);
    GoHome();
    RecyclingList& list = Open();
    const int newest = list.VisibleCells().front()->Index();
    for (int fling = 0; fling < 6; ++fling) {
        Drag({270, 350}, {270, 900}, 0.1f);
        EXPECT_LE(list.VisibleCells().size(), 6u);
    }
    StepSeconds(3);
    const int reached = list.VisibleCells().front()->Index();
    // Six flings have to carry the list more than 10 rows towards the older posts.
    EXPECT_LT(reached, newest - 10);

    Drag({270, 900}, {270, 350}, 0.1f);
    StepSeconds(3);
    EXPECT_GT(list.VisibleCells().front()->Index(), reached);
    Tap(Vec2(110, 500));
    const Ref<CollectionPopup> popup = UntilActive<CollectionPopup>();
    Until([&] { return !popup->IsScaling(); });
    Tap("closeBtn");
    Until("btnBack");
}

TEST_F(CollectionTest, HomeIsWholeAfterAVisitFromThePreStreamScreen)
{
    GoHome();
    const auto home = TargetsByHeight();
    Tap("btnLive");
    StepSeconds(4);
    Open("btnCollection");

    // The position is kept because the second tap comes when the button may already be gone. Both
    // taps go to the same point, and the second must not disturb home.
    const Vec2 back = TargetPosition("btnBack");
    Tap(back);
    Tap(back);
    Until("btnLive");
    StepSeconds(1);
    EXPECT_EQ(TargetsByHeight(), home);
    EXPECT_FALSE(Ui().collectionScr);
    EXPECT_FALSE(Ui().startStreamScr);
    // Looking at the collection from the screen before a stream, without streaming, brings no
    // followers.
    EXPECT_EQ(Db().channel.NumberFollowers.Get(), 0);
}

} // namespace
