#include "core/data/DataBaseManager.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/GameTest.h"
#include "support/RunShell.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <filesystem>
#include <fstream>

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

struct Damage {
    const char* name;
    // Done to the data folder of a game that has played once and quit; it gives the folder to start again on.
    std::string (*inflict)(const std::string& folder);
    // In one of the warnings; empty for none in particular.
    const char* warning;
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

void Overwrite(const std::string& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Cut(const std::string& file, std::size_t bytes)
{
    std::filesystem::resize_file(file, bytes);
    return file;
}

// Whatever has happened to its data, the game starts, warns, and plays a whole stream to its post and home.
class DamagedDataTest : public GameTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedDataTest, LeavesAPlayableGame)
{
    Play(PlayMode::Main);
    const std::string folder = DataFolder();
    Quit();
    Restart({.dataFolder = GetParam().inflict(folder)});

    Play(PlayMode::Main);
    EXPECT_GE(Db().wallet.GetMoney(), 0);
    EXPECT_GE(Db().progress.DayOfPlayer.Get(), 1);
    if (*GetParam().warning) {
        EXPECT_THAT(Warnings(), Contains(HasSubstr(GetParam().warning)));
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedDataTest,
                         testing::Values(Damage{"GarbageSave",
                                                [](const std::string& folder) {
                                                    Overwrite(folder + "/prefs.sqlite3", std::string(5000, '?'));
                                                    return folder;
                                                },
                                                "cannot be read"},
                                         Damage{"TruncatedSave",
                                                [](const std::string& folder) {
                                                    Cut(folder + "/prefs.sqlite3", 50);
                                                    return folder;
                                                },
                                                "cannot be read"},
                                         Damage{"DamagedAndMissingPhotos",
                                                [](const std::string& folder) {
                                                    Overwrite(folder + "/Screenshots/ss_1.jpg",
                                                              "\xFF\xD8 garbage \xFF\xD9");
                                                    Cut(folder + "/Thumbnails/screenshot_1.jpg", 100);
                                                    std::filesystem::remove_all(folder + "/Screenshots/ss_2.jpg");
                                                    return folder;
                                                },
                                                "screenshot_1.jpg"},
                                         // Not even the superuser may write there.
                                         Damage{"UnwritableFolder",
                                                [](const std::string&) { return std::string("/proc"); },
                                                "Progress will not be saved: the folder /proc cannot be used "
                                                "(/proc/lock cannot be opened: No such file or directory)"}),
                         [](const auto& each) { return each.param.name; });

// Stored values that no play could have made still read as a game that goes on.
class AbsurdDataTest : public GameTest {};

TEST_F(AbsurdDataTest, ExtremeNumbersLeaveAPlayableGameAndAWarningForEach)
{
    const std::vector<const char*> lowKeys{CONFIG::KEY_MONEY, CONFIG::KEY_NUMBER_CURRENT_PLAY_MAIN_GAMEPLAY_TIMES,
                                           CONFIG::KEY_NUMBER_PLAY_TIMES_COMPLETED_IN_DAY, CONFIG::KEY_NUMBER_VIEWERS,
                                           CONFIG::KEY_ID_CLOTHES};
    const std::vector<const char*> highKeys{CONFIG::KEY_DAY_OF_PLAYER, CONFIG::KEY_NUMBER_POSTS};
    for (const char* key : lowKeys)
        Prefs::SetInt(key, INT_MIN);
    // Read only in the room, which a main play does not visit.
    Prefs::SetInt(CONFIG::KEY_ITEMS_FURNITURE_ROOM, INT_MIN);
    for (const char* key : highKeys)
        Prefs::SetInt(key, INT_MAX);
    Play(PlayMode::Main);
    EXPECT_GE(Db().wallet.GetMoney(), 0);
    for (const auto& [keys, stored] : {std::pair{lowKeys, INT_MIN}, std::pair{highKeys, INT_MAX}})
        for (const char* key : keys)
            EXPECT_THAT(Warnings(), Contains(HasSubstr(fmt::format("The saved {} is {}, which", key, stored))));
}

// Killed in the middle of its writes, the game opens its progress whole each time. The system call tracer stops it
// at the given call: the first and later pages of a commit, and just before a photo takes its real name.
TEST(KilledGame, StartsAgainFromWhatItHadSaved)
{
    const TemporaryFolder data;
    const ShellResult result = RunShell(
        fmt::format("echo 'set KEPT 7' | feasto-pilot --data-dir '{0}' >/dev/null;"
                    "for moment in pwrite64:1 pwrite64:6 rename:1 pwrite64:40 rename:4 pwrite64:75; do"
                    "  call=${{moment%:*}};"
                    "  printf 'play main\\n%.0s' 1 2 3 |"
                    "    strace -qq -o /dev/null -e trace=$call -e inject=$call:signal=KILL:when=${{moment#*:}}"
                    "    feasto-pilot --data-dir '{0}' >/dev/null;"
                    "  echo $?;"
                    "done;"
                    "echo 'state' | feasto-pilot --data-dir '{0}'",
                    data.Path()));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.err, Not(Contains(HasSubstr("cannot be read"))));
    ASSERT_EQ(result.out.size(), 7u);
    for (int run = 0; run < 6; ++run)
        EXPECT_EQ(result.out[run], "137") << "the game was killed mid-play in run " << run + 1;

    const nlohmann::json state = nlohmann::json::parse(result.out.back());
    EXPECT_EQ(state["ok"], true);
    EXPECT_EQ(state["prefs"]["KEPT"], 7);
    EXPECT_GE(state["prefs"].value(CONFIG::KEY_MONEY, 0), 0);
    // Each post that counts has both of its pictures.
    const int posts = state["prefs"].value(CONFIG::KEY_NUMBER_POSTS, 0);
    EXPECT_GE(posts, 1);
    for (int post = 1; post <= posts; ++post)
        for (const std::string& file : {fmt::format("{}/Screenshots/ss_{}.jpg", data.Path(), post),
                                        fmt::format("{}/Thumbnails/screenshot_{}.jpg", data.Path(), post)})
            EXPECT_TRUE(std::filesystem::exists(file) && std::filesystem::file_size(file) > 0) << file;
}

} // namespace
