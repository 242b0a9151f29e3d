/*
 * Plays the scene before the first dish: the greeting, the viewers' chat, the request with its
 * reward, the gift, and leaving for the collection. GoLive taps the live button and returns once a
 * comment by the streamer is fully shown, so the times in the tests count from there. Ringing is
 * followed through the vibrations requested so far, and patting through the heart particles on the
 * character.
 */
#include "stream/overlay/StreamScreen.h"

#include "StreamTest.h"
#include "core/character/SkeletonAnimController.h"
#include "engine/render/Particles.h"
#include "stream/overlay/DonationPopup.h"

#include <set>

using namespace CoreUI;
using testing::Contains;
using testing::IsSupersetOf;

namespace {

class PreStreamTest : public StreamTest {
protected:
    void GoLive(bool withGifts)
    {
        GoHome(withGifts);
        Tap("btnLive");
        Until([] { return !Comments(TypeCommentOwner::Streamer).empty(); });
    }

    // The particles must be both active and playing, since hearts may sit under the character
    // without being shown. It takes no arguments, so it can be handed to Until as it is.
    static bool IsBeingPatted()
    {
        return std::ranges::any_of(Ui().characterAnim->GetNode().GetAllInChildren<Particles>(),
                                   [](const auto& hearts) { return hearts->IsActive() && hearts->IsPlaying(); });
    }
};

} // namespace

TEST_F(PreStreamTest, TheSceneLeadsFromTheGreetingThroughTheRequestToTheFirstDish)
{
    GoLive(false);
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), Contains("My stream has started. Welcome!"));
    EXPECT_EQ(Ui().gameplayData->gameplayName, GameplayName::BobaTea);

    // Taken before the watching starts, because the popup shows the name with a colon after it.
    // Whenever the popup's button can be tapped, name and reward must already be there.
    const std::string asker = Db().requests.curDonatedMission.viewerName + ":";
    std::set<std::string> messages;
    Watch(15, [&] {
        const auto comments = Comments(TypeCommentOwner::Viewer);
        EXPECT_LE(comments.size(), 3u);
        for (const Comment& comment : comments)
            messages.insert(comment.message);
        EXPECT_FALSE(HasTarget("btnClaimByAds"));
        if (HasTarget("btnGoUnlocked")) {
            EXPECT_THAT(Texts(), IsSupersetOf({asker, std::string("800")}));
        }
    });
    EXPECT_THAT(messages.size(), testing::AllOf(testing::Ge(5u), testing::Le(6u))) << "one may have been said twice";
    EXPECT_TRUE(IsActive("TapGuide"));

    Tap("btnGoUnlocked");
    // The way to the collection must close with the tap, so that the player cannot leave in two
    // directions at once.
    EXPECT_FALSE(HasTarget("btnCollection"));
    Until("BobaTeaController");
    Until([] { return !Ui().startStreamScr; });
}

TEST_F(PreStreamTest, LeavingForTheCollectionStopsTheRingingAndThePatting)
{
    GoLive(false);
    const std::size_t quiet = Requested().vibrations.size();
    // Waits until the ringing has really begun; otherwise the silence checked after leaving would
    // prove nothing.
    Until([&] { return Requested().vibrations.size() > quiet; });
    Tap("btnCollection");
    Until("CollectionScreen");

    // Counted once the collection is open, so a vibration during the change of screens does not
    // matter, but none may follow in the next 8 s.
    const std::size_t rung = Requested().vibrations.size();
    Watch(8, [] { ASSERT_FALSE(IsBeingPatted()); });
    EXPECT_EQ(Requested().vibrations.size(), rung);

    Bot(*this).StartPlay(PlayMode::Main);
    Until(IsBeingPatted);
    Until("btnGoUnlocked");
}

TEST_F(PreStreamTest, TheGiftComesAndGoesAndPaysOnceAShowing)
{
    GoLive(true);
    Until("btnClaimByAds");
    EXPECT_NEAR(TimeUntil([this] { return !HasTarget("btnClaimByAds"); }), 5, 0.3f);
    EXPECT_NEAR(TimeUntil([this] { return HasTarget("btnClaimByAds"); }), GIFT_INTERVAL + 0.7f, 0.2f);

    WatchAd();
    // Watches for 4 + 1 = 5 s, longer than the usual gap of 4.7 s, so a paid gift must stay away
    // longer than one that was ignored. It still comes back afterwards.
    Watch(GIFT_INTERVAL + 1, [this] {
        ASSERT_FALSE(HasTarget("btnClaimByAds"));
        EXPECT_LE(Comments(TypeCommentOwner::Viewer).size(), 2u);
    });
    EXPECT_EQ(Money(), 500);
    Until("btnClaimByAds");
}

TEST_F(PreStreamTest, TheRequestPopupOpensAndClosesAgainAndAgainEvenWithoutARequest)
{
    GoHome(false);
    for (int showing = 0; showing < 2; ++showing) {
        Ui().screens.SpawnDonationPopup();
        // Tapping has to wait until the popup has finished scaling. No request was made here, so
        // the popup falls back to "A fan:" and 800.
        Until([] { return Ui().donationPop && Ui().donationPop->IsActive() && !Ui().donationPop->IsScaling(); });
        EXPECT_THAT(Texts(), IsSupersetOf({"A fan:", "800"}));
        Tap("closeBtn");
        Until([this] { return !IsActive("DonationPopup"); }, 0.5f);
    }
}
