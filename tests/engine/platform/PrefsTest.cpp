/*
 * Stores preferences in a SQLite file, then reopens, damages, locks or blocks that file and checks
 * what comes back. Most tests follow one path: set values, commit, drop the state held for the
 * run, open the folder again and read. The fixture's Restart does the last steps, so whatever it
 * finds came from disk and not from memory. A second SQLite connection plays the other program, a
 * forked process plays a game that is killed, and the log watch counts the warnings and errors.
 * The final test runs inside the engine, to see when it commits by itself.
 */
#include "engine/platform/Prefs.h"

#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/platform/PrefsFile.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/EngineTest.h"
#include "support/RunShell.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class PrefsTest : public testing::Test {
protected:
    // The state is let go here because the temporary folder, a member, is removed only after this
    // body has run.
    ~PrefsTest() override { ReleasePerRunState(); }

    void Restart()
    {
        ReleasePerRunState();
        Prefs::Open(folder);
    }

    // Another program with the same file open.
    std::shared_ptr<sqlite3> RunSql(const char* sql) const
    {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        return {database, sqlite3_close};
    }

    static std::string Bytes(const std::string& fileName)
    {
        std::ostringstream bytes;
        bytes << std::ifstream(fileName, std::ios::binary).rdbuf();
        return bytes.str();
    }

    LogWatch log;
    TemporaryFolder temporary;
    // Neither of the two folders exists yet, so opening has to create both. Each path is built
    // from the member above it, so their order matters.
    const std::string folder = temporary.Path() + "/new/data";
    const std::string file = folder + "/prefs.sqlite3";
};

TEST_F(PrefsTest, CommittedValuesComeBackWithTheirTypes)
{
    // The text holds a zero byte, so its length must be given or it would end there. The 27 bytes
    // count the last letter as two in UTF-8.
    const std::string awkward("'); DROP TABLE prefs; --\0é", 27);
    Restart();
    Prefs::SetInt("money", -5);
    Prefs::SetInt("zero", 0);
    Prefs::SetText("digits", "007");
    Prefs::SetText("empty", "");
    Prefs::SetText(awkward, awkward);
    Prefs::SetInt("gone", 1);
    Prefs::Commit();
    Prefs::Remove("gone");
    Prefs::Commit();
    const Prefs::Values committed = Prefs::All();
    // It is never committed, so the restart must bring back -5.
    Prefs::SetInt("money", 99);

    Restart();
    EXPECT_EQ(Prefs::All(), committed);
    EXPECT_EQ(Prefs::GetInt("money"), -5);
    // A stored 0 is a value, so the fallback of 3 isn't used.
    EXPECT_EQ(Prefs::GetInt("zero", 3), 0);
    EXPECT_EQ(Prefs::GetText("empty", "fallback"), "");
    EXPECT_FALSE(Prefs::Has("gone"));
}

TEST_F(PrefsTest, ValuesOfTheWrongTypeReadAsTheFallback)
{
    Restart();
    // The digits '12' are text and are not converted, and 5000000000 is past the largest 32-bit
    // int, 2147483647.
    RunSql("INSERT INTO prefs VALUES('text', '12'), ('real', 1.5), ('blob', x'00'), ('null', NULL),"
           "('huge', 5000000000), ('int', 4)");
    Restart();
    for (const char* key : {"text", "real", "blob", "null", "huge"})
        EXPECT_EQ(Prefs::GetInt(key, 7), 7) << key;
    EXPECT_EQ(Prefs::GetText("int", "none"), "none");
    for (const char* line :
         {"real holds 1.5,", "blob holds binary data,", "null holds no value,", "huge holds 5000000000,"})
        EXPECT_EQ(log.TakeWarnings(line), 1) << line;
}

// A save changed with another program, so that a trigger wipes what is written or keys may repeat, still keeps each
// value once.
TEST_F(PrefsTest, WhatIsStoredStaysWhateverElseTheFileHolds)
{
    Restart();
    // The new table has no unique key, so plain inserts would pile up rows. One trigger deletes
    // all other rows after each insert, and the other makes deletes of 'kept' do nothing, so
    // neither deleting first nor inserting once is enough.
    RunSql("CREATE TABLE old AS SELECT * FROM prefs; DROP TABLE prefs; CREATE TABLE prefs(key, value);"
           "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs WHERE key <> NEW.key; END;"
           "CREATE TRIGGER stop BEFORE DELETE ON prefs WHEN OLD.key = 'kept' BEGIN SELECT RAISE(IGNORE); END");
    for (int value = 1; value <= 3; ++value) {
        Prefs::SetInt("money", value);
        Prefs::SetInt("kept", value);
        Prefs::SetInt("day", 2);
        Prefs::Commit();
    }
    EXPECT_TRUE(Prefs::IsSaving());

    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 3);
    EXPECT_EQ(Prefs::GetInt("kept"), 3);
    EXPECT_EQ(Prefs::GetInt("day"), 2);
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(database, "SELECT COUNT(*) FROM prefs", -1, &count, nullptr);
    sqlite3_step(count);
    // Three keys written in three rounds must leave three rows, not nine.
    EXPECT_EQ(sqlite3_column_int(count, 0), 3);
    sqlite3_finalize(count);
    sqlite3_close(database);
}

TEST_F(PrefsTest, AKilledGameLeavesItsLastCommittedFrameWhole)
{
    constexpr int KEY_COUNT = 200;
    for (int round = 1; round <= 5; ++round) {
        // The state is dropped before the fork, because an SQLite connection must not be carried
        // into a child process, and so that the child can open the folder.
        ReleasePerRunState();
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t game = fork();
        if (game == 0) {
            Prefs::Open(folder);
            for (int frame = 1;; ++frame) {
                for (int key = 0; key < KEY_COUNT; ++key)
                    Prefs::SetInt(std::to_string(key), frame);
                Prefs::Commit();
                // The byte is sent only after the commit has returned, so once the parent reads
                // it, frame round * 3 is stored. The child then goes on writing until it is
                // killed, at whatever point that falls.
                if (frame == round * 3 && write(channel[1], "!", 1) != 1)
                    _exit(1);
            }
        }
        // With its own copy of the writing end closed, the parent's read ends instead of waiting
        // for ever if the child dies early.
        close(channel[1]);
        char signal = 0;
        EXPECT_EQ(read(channel[0], &signal, 1), 1);
        close(channel[0]);
        EXPECT_THROW(Restart(), std::runtime_error) << "a second game on the same folder";
        kill(game, SIGKILL);
        // The wait makes sure that the process is gone, and its hold on the folder with it, before
        // the folder is opened again.
        waitpid(game, nullptr, 0);

        Restart();
        EXPECT_GE(Prefs::GetInt("0"), round * 3);
        // Each frame gives all keys the same number, so a half-stored frame would show as two
        // different ones.
        for (int key = 1; key < KEY_COUNT; ++key)
            ASSERT_EQ(Prefs::GetInt(std::to_string(key)), Prefs::GetInt("0"));
    }
}

TEST_F(PrefsTest, DamagedFilesAreSetAsideUntouched)
{
    Restart();
    // The long text makes the file well over 12288 bytes, which the cuts below need.
    Prefs::SetText("long", std::string(20000, 'x'));
    Prefs::Commit();
    ReleasePerRunState();
    const std::string healthy = Bytes(file);
    // Bytes 8192 to 12287 are overwritten and the length stays the same, so the header is whole
    // and the damage lies deeper in.
    const std::string scrambled = healthy.substr(0, 8192) + std::string(4096, '\x7f') + healthy.substr(12288);

    int number = 0;
    // In turn: no database at all, a cut within SQLite's header of 100 bytes, a cut further on,
    // and a scrambled middle.
    for (const std::string& damaged :
         {std::string(5000, '?'), healthy.substr(0, 50), healthy.substr(0, 9000), scrambled}) {
        SCOPED_TRACE(++number);
        std::ofstream(file, std::ios::binary) << damaged;
        Restart();
        EXPECT_EQ(log.TakeWarnings("cannot be read"), 1);
        // Each damaged file gets the next free number, so earlier ones are kept. Comparing inside
        // EXPECT_TRUE keeps thousands of raw bytes out of a failure message.
        EXPECT_TRUE(Bytes(file + ".damaged-" + std::to_string(number)) == damaged);
        EXPECT_TRUE(Prefs::All().empty());

        Prefs::SetInt("day", number);
        Prefs::Commit();
        Restart();
        EXPECT_EQ(Prefs::GetInt("day"), number);
        // The next round writes over the file, so nothing may have it open.
        ReleasePerRunState();
    }
}

TEST_F(PrefsTest, AFailedWriteIsLoggedOnceAndTriedAgain)
{
    Restart();
    // This takes SQLite's write lock and holds it until the pointer is reset, so the commits in
    // between fail.
    auto blocker = RunSql("BEGIN IMMEDIATE");
    Prefs::SetInt("money", 10);
    for (int frame = 0; frame < 3; ++frame)
        Prefs::Commit();
    EXPECT_EQ(log.TakeErrors("could not be saved"), 1);
    EXPECT_FALSE(Prefs::IsSaving());

    blocker.reset();
    // Closing the other connection ended its transaction. The value isn't set again, so the failed
    // commits must have kept it as still to be written.
    Prefs::Commit();
    EXPECT_TRUE(Prefs::IsSaving());
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 10);
}

// As a disk that was full at start: once there is room, what was played meanwhile is stored.
TEST_F(PrefsTest, AnUnusableFolderLeavesAGameInMemoryUntilItCanBeUsed)
{
    // A plain file now has the name that the first of the two folders needs.
    std::ofstream(temporary.Path() + "/new") << "a file in the folder's way";
    Restart();
    Prefs::SetInt("money", 10);
    Prefs::Commit();
    EXPECT_EQ(Prefs::GetInt("money"), 10);
    EXPECT_FALSE(Prefs::IsSaving());
    EXPECT_EQ(log.TakeWarnings(fmt::format("cannot create directories: Not a directory [{}]", folder)), 1);

    std::filesystem::remove(temporary.Path() + "/new");
    Prefs::Commit();
    EXPECT_FALSE(Prefs::IsSaving()) << "not tried again at every frame";
    // Only the passing of game time brings another try, so each turn moves the clock by the
    // largest step allowed. Sixty frames bound the wait if saving never resumes.
    for (int frame = 0; frame < 60 && !Prefs::IsSaving(); ++frame) {
        Time::BeginFrame(Time::MAX_DELTA);
        Prefs::Commit();
    }
    EXPECT_TRUE(Prefs::IsSaving());
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 10);
}

// The reason given is the system's answer to opening, not to what was looked up after it.
TEST_F(PrefsTest, AFolderThatRefusesNewFilesIsToldOfByItsReason)
{
    std::filesystem::create_directories(folder);
    const auto immutable = [&](char sign) {
        return RunShell(fmt::format("chattr {}i '{}' 2>/dev/null", sign, folder));
    };
    // Setting the flag takes rights and a file system that not every machine has.
    if (immutable('+').exitCode != 0)
        GTEST_SKIP() << "this file system has no immutable folders";
    Restart();
    // The flag goes as soon as opening has failed, or the temporary folder could not be removed.
    immutable('-');
    EXPECT_EQ(log.TakeWarnings(fmt::format("({}/lock cannot be opened: Operation not permitted)", folder)), 1);
}

using PrefsInAGameTest = EngineTest;

TEST_F(PrefsInAGameTest, AFramesEndAPauseAndQuittingEachCommit)
{
    // Quitting comes last because the engine has finished after it.
    const std::function<void()> moments[] = {
        [this] { Step(); },
        [this] { engine.SetPaused(true); },
        [this] { engine.Quit(); },
    };
    int money = 0;
    for (const auto& moment : moments) {
        Prefs::SetInt("money", ++money);
        moment();
        Prefs::Values stored;
        // The file is read directly into a separate map, so the comparison is with what is on disk
        // at that moment. The number grows each time, so an earlier commit can't pass for this
        // one.
        const PrefsFile file(dataFolder.Path() + "/prefs.sqlite3", stored);
        EXPECT_EQ(stored, Prefs::All()) << money;
    }
}

} // namespace
