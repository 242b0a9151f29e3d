/*
 * Talks to the game through the pilot's text commands and checks the JSON answers together with
 * the state they leave behind. In most tests Ask sends one line to the game under test and Do runs
 * lines that should answer with a plain ok. The last test pipes commands into the feasto-pilot
 * program itself. Frames pass only when a command or the test steps them, which is what makes
 * exact frame counts and repeated runs possible.
 */
#include "engine/base/Random.h"
#include "engine/content/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Pointer.h"
#include "pilot/Commands.h"
#include "support/GameTest.h"
#include "support/RunShell.h"

#include <nlohmann/json.hpp>

using namespace testing;
using Json = nlohmann::json;

class PilotTest : public GameTest {
protected:
    Json Ask(std::string_view line) { return Json::parse(Answer(*this, line)); }

    void Do(std::initializer_list<std::string_view> lines)
    {
        // The whole answer is compared, so a command that reports more than ok has to go through
        // Ask.
        for (const std::string_view line : lines)
            EXPECT_EQ(Ask(line), Json({{"ok", true}})) << line;
    }
};

TEST_F(PilotTest, BadCommandsAreAnsweredAndChangeNothing)
{
    Step();
    const Json before = Ask("state");
    for (const char* line : {"",
                             "fly",
                             "\xff\xfe",
                             "step",
                             "step -1",
                             "step 1 2",
                             "step 99999999999",
                             "set KEY",
                             "down 1",
                             "down nan 1",
                             "down 1 2 3",
                             "move 1 2",
                             "up",
                             "tap",
                             "tap nothing",
                             "until nothing 0",
                             "until nothing -1",
                             "state now",
                             "network maybe",
                             "shot /dev/null/shot.png"}) {
        const Json answer = Ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    const Json after = Ask("state");
    // Even the failed steps and waits above must not have let a frame pass.
    EXPECT_EQ(after["frame"], before["frame"]);
    EXPECT_EQ(after["prefs"], before["prefs"]);
}

TEST_F(PilotTest, StateFollowsTheCommands)
{
    // A value runs to the end of its line: the double space stays, the carriage return goes. NAME
    // starts with a digit but is kept as text, while -12 becomes a number.
    Do({"set COUNT -12", "set NAME 2 little  cats\r", "step 5", "pause", "step 3", "resume", "network off"});
    EXPECT_EQ(Ask("until nothing 0.5")["ok"], false);

    const Json state = Ask("state");
    // Five frames from the first step and 30 from the half second of waiting. The three stepped
    // during the pause don't count.
    EXPECT_EQ(state["frame"], 35);
    EXPECT_EQ(state["prefs"]["COUNT"], -12);
    EXPECT_EQ(state["prefs"]["NAME"], "2 little  cats");
    EXPECT_FALSE(Device::Current().IsNetworkReachable());
}

TEST_F(PilotTest, TheNextFrameSeesTheFinger)
{
    Do({"step 1", "down 10 20", "step 1", "move 30 40.5", "step 1"});
    // Commands measure y from the top and Pointer from the bottom, so 40.5 becomes 960 - 40.5 =
    // 919.5.
    EXPECT_EQ(Pointer::ScreenPosition(), Vec2(30, 960 - 40.5f));
    Do({"up", "step 1"});
    EXPECT_TRUE(Pointer::WentUp());
}

TEST_F(PilotTest, TapsTargetsByNameAndListsOnlyVisibleTexts)
{
    Step();
    Scene::Clear();
    const auto screen = Template(Data::Parse(R"(
        children:
          - { name: camera, Camera: {} }
          - name: canvas
            anchor: center
            Canvas: {}
            children:
              - { name: big button, position: [200, 400], Image: {}, Button: {} }
              - { name: shown, Text: { text: Shown } }
              - { name: faded, CanvasGroup: { alpha: 0 }, Text: { text: Faded } }
              - { name: away, position: [2000, 0], Text: { text: Away } })",
                                             "test.yaml"))
                            .Instantiate();
    // Leaves a trace in the prefs, where the state answer can show that the tap reached the
    // button.
    screen->GetInChildren<Button>()->clicked.Connect([] { Prefs::SetInt("CLICKED", 1); });

    Do({"until Button", "until big button 1", "tap big button"});
    const Json state = Ask("state");
    EXPECT_EQ(state["prefs"]["CLICKED"], 1);
    // The canvas has two units to a pixel and its middle is at (270, 480), with y upwards. So x is
    // 270 + 200 / 2 = 370 and y, from the top, is 480 - 400 / 2 = 280.
    EXPECT_EQ(state["targets"], Json::parse(R"([{"name": "big button", "x": 370, "y": 280}])"));
    // Faded has no opacity and Away lies beyond the screen's edge, so neither is listed.
    EXPECT_EQ(state["texts"], Json({"Shown"}));
}

TEST_F(PilotTest, DrawsAndMeasuresAtTheChosenSize)
{
    Restart({.width = 180, .height = 400});
    // The space in the name checks that the path is taken to the end of the line.
    const std::string file = DataFolder() + "/a shot.png";
    Do({"draw on", "step 3", "shot " + file});

    EXPECT_EQ(Picture::Load(file).value().Size(), Vec2(180, 400));
    const Json stats = Ask("stats");
    EXPECT_GT(stats["frameMs"]["max"], stats["logicMs"]["p50"]);
    // Asking for the figures also clears them, and no frame has been drawn since.
    EXPECT_EQ(Ask("stats")["frameMs"]["max"], 0);
}

TEST_F(PilotTest, TheSameSeedAndTouchesRepeatARun)
{
    const auto run = [this](std::uint64_t seed, const std::string& folder) {
        // Each run gets a folder of its own, or the save of one would change the start of the
        // next. The date is fixed as well, so that only the seed differs.
        Restart({.width = 180, .height = 320, .dataFolder = folder, .seed = seed, .date = Date{2025, 3, 31}});
        for (int touch = 0; touch < 12; ++touch) {
            Drag({90, 25 * touch}, {120, 25 * touch}, 0.1f);
            StepSeconds(1);
        }
        const Picture shot = Shot();
        // The next random number shows whether both runs have drawn equally often, even where the
        // state and the picture look the same.
        return std::tuple(Random::Int(0, 1 << 30), Ask("state"), std::vector(shot.Pixels(), shot.Pixels() + 180 * 320));
    };
    const std::string folder = DataFolder();
    const auto first = run(7, folder + "/1"), other = run(8, folder + "/2"), again = run(7, folder + "/3");

    // Compared by itself first, because a mismatch in JSON can be read in the failure message,
    // unlike one in the tuple with its pixels.
    EXPECT_EQ(std::get<Json>(first), std::get<Json>(again));
    EXPECT_TRUE(first == again);
    EXPECT_FALSE(first == other);
}

TEST(PilotProgram, AnswersEachLineAndKeepsProgressOnlyInANamedFolder)
{
    // The line "nonsense" has no newline after it and must still be answered, and the && chain
    // goes on only if a bad command leaves the exit code at 0. The second program finds KEPT in
    // the named folder. The third has no folder named, and the closing ls must show that nothing
    // but data is left.
    const ShellResult result = RunShell("printf 'set KEPT 3\\nnonsense' | feasto-pilot --data-dir data &&"
                                        "echo state | feasto-pilot --data-dir data &&"
                                        "echo 'set LOST 1' | TMPDIR=$HOME feasto-pilot && ls -A");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.out, ElementsAre(R"({"ok":true})", R"({"ok":false,"error":"unknown command nonsense"})",
                                        HasSubstr(R"("KEPT":3)"), R"({"ok":true})", "data"));
}
