#include "LoopbackServer.h"
#include "engine/base/Time.h"
#include "engine/platform/TemporaryFolder.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/InAppReview.h"
#include "sdk/KS_Data.h"
#include "sdk/MediationManager.h"
#include "sdk/SDKManager.h"
#include "sdk/clients/local/ConsentForm.h"
#include "sdk/clients/local/Download.h"
#include "sdk/clients/local/EventFile.h"
#include "sdk/clients/local/LocalConsent.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

using namespace KestovaSDK;
using namespace testing;

namespace {

// Being an Object as well lets the fixture pass itself along with the callback in AskForAd.
class Services : public GameTest, public Object {
protected:
    // Waits for loading to finish after the tap, so a test goes on with home ready or the services
    // started.
    void Answer(const char* button)
    {
        Until(button);
        Tap(button);
        Until([] { return !Ui().IsLoading(); });
    }

    void AskForAd()
    {
        // An ad that never reports leaves the vector as it was, which lets tests tell no answer
        // from a false one.
        MediationManager::ShowRewarded({this, [this](bool earned) { answers.push_back(earned); }});
    }

    // The network runs on the wall's clock, so frames are spaced out until it has answered.
    void StartWith(const std::string& url)
    {
        Restart({.remoteConfigUrl = url});
        Until("AnalyticsManager");
        Until([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return AnalyticsManager::Instance()->RemoteDataIsReady();
        });
    }

    // Both preferences are set before StartWith restarts the game, so the new run finds them. The
    // bad answers carry numbers other than 7, so reading 7 afterwards shows that the cached value
    // was kept.
    void ExpectPlayableOnCache(const std::string& url)
    {
        Prefs::SetInt(LocalConsent::KEY_ADS_ALLOWED, 1);
        Prefs::SetInt("reward_gift_ingame_interval", 7);
        StartWith(url);
        Until("btnLive");
        EXPECT_EQ(KS_Data::GetIntData("reward_gift_ingame_interval"), 7);
        EXPECT_TRUE(KS_Data::GetBoolData("hien_qc"));
        EXPECT_TRUE(KS_Data::GetBoolData("rating_popup"));
    }

    std::string EventsPath() const { return DataFolder() + "/events.jsonl"; }

    // A line that is not valid JSON makes parse throw, so a half-written event fails the test
    // instead of being skipped.
    std::vector<std::string> Events() const
    {
        std::vector<std::string> events;
        std::ifstream file(EventsPath());
        for (std::string line; std::getline(file, line);)
            events.push_back(nlohmann::json::parse(line).at("name"));
        return events;
    }

    std::vector<bool> answers;
};

} // namespace

TEST_F(Services, ConsentIsAskedOnceOverAPausedGame)
{
    Until("btnAllow");
    const double asked = Time::Now();
    // The consent button can't be tapped while the network is off, and is there again for the
    // answer once it returns.
    SetNetwork(false);
    Step(30);
    EXPECT_FALSE(HasTarget("btnAllow"));
    SetNetwork(true);
    StepSeconds(12);
    // Twelve seconds of frames have passed, yet the game's clock has not moved since the question
    // was asked.
    EXPECT_EQ(Time::Now(), asked);
    EXPECT_THAT(Sounds(), IsEmpty());
    Answer("btnAllow");
    EXPECT_NEAR(Time::Now(), 1.55, 0.1);

    Restart();
    // The stored consent carries over, so home is reached without another tap on the form.
    Until("btnLive", 5);
    EXPECT_TRUE(MediationManager::Instance()->MediationIsReady());
}

TEST_F(Services, DecliningStartsNoAds)
{
    Answer("btnDecline");
    // The clock stands near 10.05, against 1.55 after allowing, so a refusal holds the loading
    // about 8.5 seconds longer.
    EXPECT_NEAR(Time::Now(), 10.05, 0.1);
    AskForAd();
    Step(20);
    EXPECT_THAT(Texts(), Contains("No Ads Available"));
    // The caller hears nothing at all here, not even false; the player gets a message instead.
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Services, OnlyAPromoWatchedToItsEndPays)
{
    Answer("btnAllow");
    AskForAd();
    // At 4.8 seconds the promo is still running, so closing it now earns nothing. The second promo
    // is given 6 seconds and pays.
    StepSeconds(4.8f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(Sounds(), IsEmpty());
    EXPECT_FALSE(HasTarget("btnLive"));
    Tap("btnCloseAd");
    StepSeconds(1);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_FALSE(MediationManager::Instance()->IsShowingAds());
    EXPECT_THAT(Sounds(), Not(IsEmpty()));

    AskForAd();
    SetNetwork(false);
    StepSeconds(6);
    EXPECT_THAT(answers, ElementsAre(true));
    // The ad is over, but the missing network still holds the game at a standstill; time runs
    // again one frame after it returns.
    EXPECT_EQ(Time::Scale(), 0);
    SetNetwork(true);
    Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Services, EventsReachTheFileInOrder)
{
    SetNetwork(false);
    Until("AnalyticsManager");
    // These two are tracked before the attribution event but come after it in the file, so they
    // are held back while it goes straight through.
    SDKManager::AddTrackingEvent("first");
    SDKManager::AddTrackingEvent("second");
    SDKManager::PushAttributionAchievedEvent(3);
    Step(10);
    SetNetwork(true);
    Answer("btnAllow");
    AskForAd();
    // Long enough for the promo to end and for session_2m to be written as the last event.
    StepSeconds(126);
    EXPECT_THAT(Events(), ElementsAre("af_achieved_level", "first", "second", "af_rewarded_api_called",
                                      "af_rewarded_ad_eligible", "af_rewarded_ad_displayed", "ad_impression",
                                      "ad_revenue", "af_rewarded_api_called", "session_2m"));

    // A file already at its limit makes the next event start a new one, so a single event is left
    // to read.
    std::filesystem::resize_file(EventsPath(), EventFile::MAX_BYTES);
    SDKManager::AddTrackingEvent("fresh");
    EXPECT_THAT(Events(), ElementsAre("fresh"));

    // A folder in the older events' place is what the warning names.
    std::filesystem::resize_file(EventsPath(), EventFile::MAX_BYTES);
    // The earlier rollover left a file under this name, which has to go before a folder can take
    // its place.
    std::filesystem::remove(EventsPath() + ".1");
    std::filesystem::create_directories(EventsPath() + ".1/kept");
    SDKManager::AddTrackingEvent("lost");
    EXPECT_THAT(Warnings(), Contains(HasSubstr("events.jsonl.1 cannot take the older events")));
}

TEST_F(Services, LevelEventsKeepToTheirBounds)
{
    Answer("btnAllow");
    for (const int level : {7, 100, 101, 200, 201}) {
        // Start and win events stop after level 100 and completions after 200. Level 101 therefore
        // gives just completed_level_101, and 201 gives nothing.
        Ui().events.PushStartLevelEvent(level);
        Ui().events.PushWinLevelEvent(level);
        Ui().events.PushCompletedLevelAttribution(level);
    }
    std::vector<std::string> levels = Events();
    // The trailing underscore matters: af_achieved_level has none after "level" and is dropped
    // with the other events.
    std::erase_if(levels, [](const std::string& name) { return name.find("_level_") == std::string::npos; });
    EXPECT_THAT(levels,
                ElementsAre("start_level_007", "win_level_007", "completed_level_7", "start_level_100", "win_level_100",
                            "completed_level_100", "completed_level_101", "completed_level_200"));
}

// A pipe with nothing reading it would hold the game for ever at the first event.
TEST_F(Services, AnEventFileThatIsNotAFileCostsOneWarning)
{
    const std::function<void(const std::string&)> replacements[] = {
        [](const std::string& path) { std::filesystem::create_directory(path); },
        [](const std::string& path) { mkfifo(path.c_str(), 0600); },
    };
    for (const auto& replace : replacements) {
        std::filesystem::remove_all(EventsPath());
        replace(EventsPath());
        // The restart comes after the replacement, so the new run meets it with its very first
        // event.
        Restart();
        Prefs::SetInt(LocalConsent::KEY_ADS_ALLOWED, 1);
        Until("btnLive");
        AskForAd();
        StepSeconds(6);
    }
    // Both ads still pay. Each run warns once, although it tries to write several events.
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_THAT(Warnings(), Contains(AllOf(HasSubstr("events.jsonl"), HasSubstr("not a regular file"))).Times(2));
}

TEST_F(Services, AServerSwitchesAdsAndGifts)
{
    // The fraction in 12.9 is cut off, not rounded, giving 12, and a key the game does not know is
    // not stored.
    const LoopbackServer server(LoopbackServer::Answer(200, R"({"hien_qc": false, "show_reward_gift_ingame": true,
        "reward_gift_ingame_interval": 12.9, "stranger": 1})"));
    StartWith(server.Url());
    Answer("btnAllow");
    EXPECT_TRUE(Ui().CheckWillShowRewardGiftInGame());
    EXPECT_EQ(KS_Data::GetIntData("reward_gift_ingame_interval"), 12);
    EXPECT_FALSE(Prefs::Has("stranger"));
    AskForAd();
    // With ads switched off by the server the answer is false immediately, with no promo shown.
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(Services, BadAnswersLeaveTheCache)
{
    const std::string change = R"({"reward_gift_ingame_interval": 99})";
    // The first two carry a valid body, so their status alone must refuse them. The next three
    // have a stray brace, an array for an object, and more than 1,048,576 bytes. The last two hold
    // values of the wrong type or range: 3e9 exceeds a 32-bit int, whose largest value is
    // 2,147,483,647, and 1e999 exceeds a double.
    const std::pair<int, std::string> bad[] = {
        {429, change},
        {500, change},
        {200, change + "}"},
        {200, "[1]"},
        {200, change + std::string(1 << 20, ' ')},
        {200, R"({"reward_gift_ingame_interval": 3e9, "hien_qc": 0, "rating_popup": null})"},
        {200, R"({"reward_gift_ingame_interval": 1e999})"},
    };
    for (const auto& [status, body] : bad) {
        SCOPED_TRACE(std::to_string(status) + body.substr(0, 60));
        // The temporary server lives until the end of this statement, so it answers throughout the
        // call.
        ExpectPlayableOnCache(LoopbackServer(LoopbackServer::Answer(status, body)).Url());
    }
    EXPECT_THAT(Warnings(), IsSupersetOf({HasSubstr("Fetch throttled until"), HasSubstr("too large")}));

    // Here the server is gone before its address is used, so nothing listens on the port and the
    // connection is refused.
    const std::string refused = LoopbackServer("").Url();
    ExpectPlayableOnCache(refused);
}

// The library would open the file where no time limit holds, and wait there for ever for a pipe's writer.
TEST_F(Services, AConfigurationFileThatIsNotAFileLeavesTheCache)
{
    const TemporaryFolder folder;
    const std::string pipe = folder.Path() + "/remote config.json";
    mkfifo(pipe.c_str(), 0600);
    // Neither a pipe nor a folder is a regular file; the pipe's name also has a space, which must
    // survive being made into a URL.
    for (const std::string& path : {pipe, folder.Path()})
        ExpectPlayableOnCache(Download::UrlOfFile(path));
    EXPECT_THAT(Warnings(), Contains(HasSubstr("The file cannot be read: it is not a regular file")));
    // The warning gives the reason but must not reveal where the file lies.
    EXPECT_THAT(Warnings(), Not(Contains(HasSubstr(folder.Path()))));
}

// The failed first fetch reports, and so does the copy that follows it; only the first report counts.
TEST_F(Services, AFailedFetchAsksForConsentOnce)
{
    const LoopbackServer server(LoopbackServer::Answer(500, "{}"));
    StartWith(server.Url());
    Step(5);
    EXPECT_EQ(Scene::FindAll<ConsentForm>().size(), 1);
}

TEST_F(Services, FramesRunOnWhileAServerHangs)
{
    // An empty answer starts no serving thread, so the system completes the connection and no
    // reply ever comes.
    const LoopbackServer silent("");
    Prefs::SetInt(LocalConsent::KEY_ADS_ALLOWED, 1);
    Restart({.remoteConfigUrl = silent.Url()});
    Until("btnLive");
    // Home is already open while the fetch is still pending, so play does not depend on the
    // server.
    EXPECT_FALSE(AnalyticsManager::Instance()->RemoteDataIsReady());
    Until([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return MediationManager::Instance()->MediationIsReady();
    });
}

TEST_F(Services, AReviewFallsBackToTheStorePageWhenOnline)
{
    Answer("btnAllow");
    // The offline request comes first and must leave no trace, since a single address is expected
    // after both.
    for (const bool online : {false, true}) {
        SetNetwork(online);
        InAppReview::RequestReviewFlow();
        Step(3);
    }
    EXPECT_THAT(Requested().urls, ElementsAre("market://details?id=com.kestova.feasto"));
}
