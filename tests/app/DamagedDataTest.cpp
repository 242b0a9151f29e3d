#include "core/data/DataBaseManager.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/GameTest.h"
#include "support/RunShell.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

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

std::string Bytes(const std::string& file)
{
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// Every file in the folder and below it, by name, with its bytes; a pipe or a folder in a file's place has none.
std::map<std::string, std::string> Contents(const std::string& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().filename() != "events.jsonl")
            contents[entry.path().lexically_relative(folder)] = entry.is_regular_file() ? Bytes(entry.path()) : "";
    return contents;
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

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedDataTest,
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
                               Overwrite(folder + "/Screenshots/ss_1.jpg", "\xFF\xD8 garbage \xFF\xD9");
                               Cut(folder + "/Thumbnails/screenshot_1.jpg", 100);
                               std::filesystem::remove_all(folder + "/Screenshots/ss_2.jpg");
                               return folder;
                           },
                           "screenshot_1.jpg"},
                    // The decoder would make room for all of it at once.
                    Damage{"OversizedPhoto",
                           [](const std::string& folder) {
                               const std::string file = folder + "/Thumbnails/screenshot_1.jpg";
                               std::string jpeg = Bytes(file);
                               jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\x23\x28\x23\x28");
                               Overwrite(file, jpeg);
                               return folder;
                           },
                           "screenshot_1.jpg: it claims 9000 by 9000 pixels"},
                    // As large as a photo, where the game writes a third of that.
                    Damage{"PhotoSizedThumbnail",
                           [](const std::string& folder) {
                               const std::string file = folder + "/Thumbnails/screenshot_1.jpg";
                               std::string jpeg = Bytes(file);
                               jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, std::string("\x04\x00\x04\x00", 4));
                               Overwrite(file, jpeg);
                               return folder;
                           },
                           "screenshot_1.jpg: it claims 1024 by 1024 pixels"},
                    // Longer than any thumbnail could be, which reading would make the screen wait for.
                    Damage{"PaddedThumbnail",
                           [](const std::string& folder) {
                               const std::string file = folder + "/Thumbnails/screenshot_1.jpg";
                               Overwrite(file, Bytes(file) + std::string(3 << 20, '\0'));
                               return folder;
                           },
                           "screenshot_1.jpg: it is too large"},
                    // As a full disk, or another program's file where the folder belongs.
                    Damage{"FileForTheFolder",
                           [](const std::string& folder) {
                               Overwrite(folder + "/in-the-way", "not a folder");
                               return folder + "/in-the-way/feasto";
                           },
                           "Progress will not be saved: the folder"},
                    // Not even the superuser may write there.
                    Damage{"UnwritableFolder", [](const std::string&) { return std::string("/proc"); },
                           "Progress will not be saved: the folder /proc cannot be used "
                           "(/proc/lock cannot be opened: No such file or directory)"}),
    [](const auto& each) { return each.param.name; });

// A save that cannot be opened for writing, for a reason other than damage, is left just as it is: the game reads
// what it can, plays without saving, and says so in the game.
struct Refusal {
    const char* name;
    // The folder of a game that has played once and quit.
    void (*inflict)(const std::string& folder);
    void (*undo)(const std::string& folder);
    bool readable;
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

// Once home shows, past the consent form of a game that starts afresh.
bool ToldNotSaving(Pilot& game)
{
    return game.StepUntil(
        [&] {
            if (game.HasTarget("btnAllow"))
                game.Tap("btnAllow");
            return std::ranges::count(game.Texts(), "Progress isn't being saved") > 0;
        },
        10);
}

class UnopenableSaveTest : public GameTest, public testing::WithParamInterface<Refusal> {};

TEST_P(UnopenableSaveTest, IsLeftAsItIsAndTheGamePlaysWithoutSaving)
{
    Play(PlayMode::Main);
    const int day = Prefs::GetInt(CONFIG::KEY_DAY_OF_PLAYER);
    const int money = Prefs::GetInt(CONFIG::KEY_MONEY);
    const std::string folder = DataFolder();
    Quit();
    GetParam().inflict(folder);
    const auto before = Contents(folder);

    Restart();
    EXPECT_TRUE(ToldNotSaving(*this));
    EXPECT_THAT(Warnings(), Contains(HasSubstr("Progress will not be saved")));
    if (GetParam().readable) {
        EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_DAY_OF_PLAYER), day);
        EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_MONEY), money);
    }
    Play(PlayMode::Main);
    Quit();
    const auto after = Contents(folder);
    for (const auto& [name, bytes] : before)
        EXPECT_TRUE(after.contains(name) && after.at(name) == bytes)
            << name << " is changed, set aside or written over";
    EXPECT_THAT(after, Not(Contains(testing::Key(HasSubstr("damaged")))));

    GetParam().undo(folder);
    Restart();
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_DAY_OF_PLAYER), day);
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_MONEY), money);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, UnopenableSaveTest,
    testing::Values(
        // Left by a game of another user, say: the database cannot open its index, but the save itself reads.
        Refusal{"ForeignIndex",
                [](const std::string& folder) { std::filesystem::create_directory(folder + "/prefs.sqlite3-shm"); },
                [](const std::string& folder) { std::filesystem::remove(folder + "/prefs.sqlite3-shm"); }, true},
        // Reading a pipe would wait for ever. The save is moved away for the run and comes back after it.
        Refusal{"PipeForTheSave",
                [](const std::string& folder) {
                    std::filesystem::rename(folder + "/prefs.sqlite3", folder + "/away");
                    mkfifo((folder + "/prefs.sqlite3").c_str(), 0600);
                },
                [](const std::string& folder) {
                    std::filesystem::remove(folder + "/prefs.sqlite3");
                    std::filesystem::rename(folder + "/away", folder + "/prefs.sqlite3");
                },
                false},
        // On a disk that is not there now, say. Its photos are marked, so that a run writing over them shows.
        Refusal{"SaveOnAMissingDisk",
                [](const std::string& folder) {
                    std::filesystem::rename(folder + "/prefs.sqlite3", folder + "/away");
                    std::filesystem::create_symlink(folder + "/unmounted/prefs.sqlite3", folder + "/prefs.sqlite3");
                    Overwrite(folder + "/Screenshots/ss_1.jpg", "the photo of the save on that disk");
                },
                [](const std::string& folder) {
                    std::filesystem::remove(folder + "/prefs.sqlite3");
                    std::filesystem::rename(folder + "/away", folder + "/prefs.sqlite3");
                },
                false},
        Refusal{"PipeForTheLock",
                [](const std::string& folder) {
                    std::filesystem::remove(folder + "/lock");
                    mkfifo((folder + "/lock").c_str(), 0600);
                },
                [](const std::string& folder) { std::filesystem::remove(folder + "/lock"); }, true}),
    [](const auto& each) { return each.param.name; });

// Even the superuser may not write an immutable file, nor make files in an immutable folder, such as the
// database's index. The parameter is what is made immutable, in the data folder.
class ReadOnlyTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    ~ReadOnlyTest() override { SetImmutable(false); }

    bool SetImmutable(bool immutable)
    {
        return RunShell(fmt::format("chattr {}i '{}/{}' 2>/dev/null", immutable ? '+' : '-', DataFolder(), GetParam()))
                   .exitCode == 0;
    }
};

TEST_P(ReadOnlyTest, LoadsTheProgressAndSavesOnceItCan)
{
    Play(PlayMode::Main);
    const int day = Prefs::GetInt(CONFIG::KEY_DAY_OF_PLAYER);
    const int money = Prefs::GetInt(CONFIG::KEY_MONEY);
    Quit();
    if (!SetImmutable(true))
        GTEST_SKIP() << "this file system has no immutable folders";

    Restart();
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_DAY_OF_PLAYER), day);
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_MONEY), money);
    EXPECT_TRUE(ToldNotSaving(*this));
    Play(PlayMode::Main);
    const int moneyNow = Prefs::GetInt(CONFIG::KEY_MONEY);
    EXPECT_GT(moneyNow, money);

    SetImmutable(false);
    EXPECT_TRUE(StepUntil([] { return Prefs::IsSaving(); }, 10));
    EXPECT_TRUE(StepUntil([this] { return std::ranges::count(Texts(), "Progress is saved again") > 0; }, 1));
    Restart();
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_MONEY), moneyNow);
    EXPECT_THAT(Contents(DataFolder()), Not(Contains(testing::Key(HasSubstr("damaged")))));
}

INSTANTIATE_TEST_SUITE_P(Places, ReadOnlyTest, testing::Values(".", "prefs.sqlite3"), [](const auto& each) {
    return std::string(each.param == std::string(".") ? "Folder" : "Save");
});

// Writes that start failing during a game are told of in the game, and so is their end.
using FailingWritesTest = GameTest;

TEST_F(FailingWritesTest, AreToldOfInTheGame)
{
    const auto toasted = [this](const char* text) {
        return StepUntil([&] { return std::ranges::count(Texts(), text) > 0; }, 2);
    };
    GoHome();
    ExpectError("Progress could not be saved (database is locked)");
    sqlite3* other = nullptr;
    sqlite3_open((DataFolder() + "/prefs.sqlite3").c_str(), &other);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> blocker(other, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs::SetInt("played", 1);
    EXPECT_TRUE(toasted("Progress isn't being saved"));

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    EXPECT_TRUE(toasted("Progress is saved again"));
    EXPECT_TRUE(Prefs::IsSaving());
}

// A damaged save is set aside with the photos of its posts, and the new game's photos never take their place.
using SetAsideTest = GameTest;

TEST_F(SetAsideTest, KeepsThePhotosWithTheSave)
{
    Play(PlayMode::Main);
    const std::string folder = DataFolder();
    Quit();
    const std::string photo = Bytes(folder + "/Screenshots/ss_1.jpg");
    const std::string thumbnail = Bytes(folder + "/Thumbnails/screenshot_1.jpg");
    Overwrite(folder + "/prefs.sqlite3", std::string(5000, '?'));

    Restart();
    Play(PlayMode::Main);
    EXPECT_EQ(Db().channel.NumberPosts.Get(), 1);
    EXPECT_EQ(Bytes(folder + "/Screenshots.damaged-1/ss_1.jpg"), photo);
    EXPECT_EQ(Bytes(folder + "/Thumbnails.damaged-1/screenshot_1.jpg"), thumbnail);
    EXPECT_TRUE(std::filesystem::exists(folder + "/Screenshots/ss_1.jpg"));
    EXPECT_THAT(Warnings(), Contains(HasSubstr("It is kept as")));
}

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
