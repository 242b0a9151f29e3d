/*
 * Tests how a rewarded ad recovers from failure and how it reports to its caller. A fake client
 * stands under the real Rewarded component; the tests emit the client's signals by hand and watch
 * its load count and the answers that come back.
 */
#include "sdk/Rewarded.h"

#include "engine/base/Time.h"
#include "sdk/MediationManager.h"
#include "sdk/clients/AdClient.h"
#include "support/GameTest.h"

using namespace KestovaSDK;
using testing::ElementsAre;

namespace {

// The house promo never fails, so the failures come from here.
class FlakyAds : public AdClient {
public:
    bool isReady = false;
    // Counts load requests, which is how the tests notice that a retry has happened.
    int loads = 0;

    std::string PlatformName() const override { return "flaky"; }
    void SetPrivacy(AdPrivacy) override {}
    void Initialize(const AdAccount&, Action) override {}
    void ShowDebugger() override {}
    void LoadRewarded(const std::string&) override { ++loads; }
    bool IsRewardedReady(const std::string&) const override { return isReady; }
    void ShowRewarded(const std::string&) override {}
};

class RewardedFormat : public GameTest {
protected:
    RewardedFormat()
    {
        Until("btnAllow");
        Tap("btnAllow");
        Until("btnLive");
        const Ref<Node> node = Node::Create("ads");
        ads = node->Add<FlakyAds>();
        format = node->Add<Rewarded>();
        format->InitializeRewardedAds(ads, "unit");
    }

    // Fails a load, then steps the game until another is requested. The limit of 70 leaves room
    // for the longest wait, 64, and rounding absorbs the odd frame.
    long SecondsToRetry()
    {
        const double start = Time::Now();
        ads->loadFailed.Emit();
        Until([this, before = ads->loads] { return ads->loads > before; }, 70);
        return std::lround(Time::Now() - start);
    }

    Ref<FlakyAds> ads;
    Ref<Rewarded> format;
};

} // namespace

TEST_F(RewardedFormat, RetriesWaitEverLongerUntilALoadSucceeds)
{
    // The wait doubles from 2 and stops growing at 64, which is why 64 stands twice.
    for (const int seconds : {2, 4, 8, 16, 32, 64, 64})
        EXPECT_EQ(SecondsToRetry(), seconds);
    // A successful load resets the wait, so the next failure starts again at 2.
    ads->loaded.Emit();
    EXPECT_EQ(SecondsToRetry(), 2);
}

TEST_F(RewardedFormat, FailuresAnswerFalseAndARewardAnswersOnce)
{
    std::vector<bool> answers;
    const Callback<bool> note{format.Get(), [&](bool earned) { answers.push_back(earned); }};
    // No ad is ready yet, so the answer is false at once, with no signal from the client.
    format->ShowRewarded(note);
    EXPECT_THAT(answers, ElementsAre(false));

    ads->isReady = true;
    format->ShowRewarded(note);
    ads->displayFailed.Emit();
    EXPECT_FALSE(MediationManager::Instance()->IsShowingAds());
    EXPECT_EQ(ads->loads, 2);

    format->ShowRewarded(note);
    ads->rewardReceived.Emit();
    // The repeated reward must add no answer, leaving three for three shows.
    ads->rewardReceived.Emit();
    EXPECT_THAT(answers, ElementsAre(false, false, true));
}
