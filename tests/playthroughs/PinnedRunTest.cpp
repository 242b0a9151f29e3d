#include "engine/platform/Prefs.h"
#include "support/GameTest.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <variant>

namespace {

// One fixed run through all three modes, summed up as a number kept here. The runs that repeat within one process
// cannot see a change between commits or machines; this one can. A change that alters the run on purpose updates
// PINNED in the same commit, and says why.
constexpr std::uint64_t PINNED = 15233847115084381302ull;

std::uint64_t Fnv(std::string_view text, std::uint64_t hash = 14695981039346656037ull)
{
    for (const char letter : text)
        hash = (hash ^ std::uint8_t(letter)) * 1099511628211ull;
    return hash;
}

class PinnedRunTest : public GameTest {
protected:
    PinnedRunTest() : GameTest(Options{.seed = 2027, .date = Date{2026, 6, 1}}) {}

    // What the run stored: every preference, and every event in the order it was sent.
    std::string Stored() const
    {
        std::ostringstream stored;
        for (const auto& [key, value] : Prefs::All())
            std::visit([&](const auto& held) { stored << key << '=' << held << '\n'; }, value);
        for (const char* file : {"/events.jsonl.1", "/events.jsonl"})
            if (std::ifstream events(DataFolder() + file); events.is_open())
                stored << events.rdbuf();
        return stored.str();
    }
};

TEST_F(PinnedRunTest, AFixedSeedAndTouchesStoreWhatTheyStoredBefore)
{
    for (const PlayMode mode :
         {PlayMode::Main, PlayMode::Main, PlayMode::Main, PlayMode::Dining, PlayMode::Main, PlayMode::Minimart})
        Play(mode);
    const std::string stored = Stored();
    EXPECT_EQ(Fnv(stored), PINNED) << "what was stored:\n" << stored;
}

} // namespace
