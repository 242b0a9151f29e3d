/*
 * Turns the command line into an Options value and runs a program with it. Each option that takes
 * a value has a reader that writes into Options and answers with an empty string, or with a phrase
 * for what was expected. DescribeOptions wraps those readers in CLI11 callbacks, which run during
 * parsing and throw the phrase as a validation error. RunProgram ties this together and turns
 * every outcome, thrown or not, into an exit code.
 */
#include "app/CommandLine.h"

#include "app/Installation.h"
#include "app/Url.h"
#include "engine/platform/sdl/Desktop.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>
#include <chrono>

namespace {

constexpr int EXIT_BAD_OPTION = 2;
constexpr int MIN_WIDTH = 90;
constexpr int MAX_HEIGHT = 4096;

// The whole text has to be the number: "12a" stops at the "a", so `end` falls short and the answer
// is false. from_chars also refuses leading blanks, a plus sign, overflow, and a minus sign when
// Number is unsigned.
template <typename Number>
bool ReadNumber(std::string_view text, Number& number)
{
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end();
}

// Whether the text is exactly these numbers with the separator between them.
bool ReadNumbers(std::string_view text, char separator, std::initializer_list<int*> numbers)
{
    // For "540x960" the first piece ends at 3 and the second at 7, the size, so `start` finishes
    // at 8, past the end. "540x960x" also finishes at 8, but that is its size, so the leftover
    // separator is refused.
    std::size_t start = 0;
    for (int* number : numbers) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        // With too few pieces `start` is already past the end: "540" gives start 4 and end 3 for
        // the height. Testing that first keeps substr from throwing.
        if (start > end || !ReadNumber(text.substr(start, end - start), *number))
            return false;
        start = end + 1;
    }
    return start > text.size();
}

// Each of these reads one option's value, or answers what it should have been.
using Complaint = std::string;

Complaint ReadSize(const std::string& text, Options& options)
{
    int &width = options.width, &height = options.height;
    if (!ReadNumbers(text, 'x', {&width, &height}))
        return "a width and a height, like 540x960";
    // This also refuses negative numbers, which ReadNumber accepts for an int, and keeps the
    // products below small.
    if (std::min(width, height) < MIN_WIDTH || std::max(width, height) > MAX_HEIGHT)
        return fmt::format("from {} to {} pixels a side", MIN_WIDTH, MAX_HEIGHT);
    // Cross-multiplied so that no rounding blurs the limits: 540x960 gives 2160 against 2880 and
    // 11340 against 8640, and passes. Exactly 3:4 and exactly 9:21 pass too.
    if (width * 4 > height * 3 || width * 21 < height * 9)
        return "a portrait shape from 3:4 to 9:21";
    return {};
}

Complaint ReadDataFolder(const std::string& text, Options& options)
{
    options.dataFolder = text;
    // An empty folder is refused because an empty dataFolder stands for the program's default.
    return text.empty() ? "a folder" : "";
}

Complaint ReadRemoteConfig(const std::string& text, Options& options)
{
    const auto url = Url::Parse(text);
    if (!url || (url->scheme != "file" && url->scheme != "http" && url->scheme != "https"))
        return "a file:, http: or https: URL";
    options.remoteConfigUrl = text;
    return {};
}

Complaint ReadNetwork(const std::string& text, Options& options)
{
    // "auto" passes every test and writes nothing, relying on Auto being the initial value in
    // Options.
    if (text == "online")
        options.network = NetworkMode::Online;
    else if (text == "offline")
        options.network = NetworkMode::Offline;
    else if (text != "auto")
        return "auto, online or offline";
    return {};
}

Complaint ReadSeed(const std::string& text, Options& options)
{
    return ReadNumber(text, options.seed) ? "" : "a whole number from 0 up";
}

Complaint ReadDate(const std::string& text, Options& options)
{
    using namespace std::chrono;
    // The date is filled in before it is checked. A refused one goes no further, since the
    // complaint ends parsing before `run` is called.
    Date& date = options.date.emplace();
    // Length and dash positions insist on padded fields. "2025-3-31" has three numbers but nine
    // characters, and "12025-3-31" has ten but no dash at index 4. The length is tested before the
    // indexing.
    const bool wellFormed = ReadNumbers(text, '-', {&date.year, &date.month, &date.day}) && text.size() == 10 &&
                            text[4] == '-' && text[7] == '-';
    // Asks the calendar whether the day exists: 2025-02-30 is well formed but refused.
    return wellFormed && (year(date.year) / date.month / date.day).ok() ? "" : "a date, like 2025-03-31";
}

void DescribeOptions(CLI::App& app, Program program, Options& options)
{
    const auto add = [&](const char* name, const char* value, auto read, const char* help) {
        // Runs later, inside parse, so it copies the name and the reader but refers to the
        // caller's options, which must still be alive then.
        const auto take = [=, &options](const std::string& text) {
            if (const Complaint complaint = read(text, options); !complaint.empty())
                throw CLI::ValidationError(fmt::format("{} must be {}", name, complaint));
        };
        app.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    const bool pilot = program == Program::Pilot;

    app.set_version_flag("--version", fmt::format("{} {}", app.get_name(), Installation::Version()),
                         "Print the version and exit");
    add("--size", "WxH", ReadSize, "Size of the picture: portrait, from 3:4 to 9:21 (default 540x960)");
    add("--data-dir", "DIR", ReadDataFolder,
        pilot ? "Folder for progress and photos (default: a temporary one)"
              : "Folder for progress and photos (default: feasto in your data folder)");
    add("--remote-config", "URL", ReadRemoteConfig,
        "A file:, http: or https: URL of settings (default: the game's own)");
    add("--network", "MODE", ReadNetwork, "auto, online or offline (default auto)");
    app.add_flag("--verbose", options.verbose, "Log information as well as warnings and errors");
    // For the game these names are never registered, so using one there is a parse error like any
    // unknown option.
    if (pilot) {
        add("--seed", "N", ReadSeed, "Seed of all chance (default 1)");
        add("--date", "YYYY-MM-DD", ReadDate, "The date that the game sees (default today)");
        app.add_flag("--benchmark", options.benchmark,
                     "Play every mode with every frame drawn at --size, and print what it cost");
    }
}

} // namespace

int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(Options)>& run)
{
    const bool pilot = program == Program::Pilot;
    CLI::App app(pilot ? "Feasto without a window: one command a line on stdin, one JSON answer a line on stdout."
                       : "Feasto: cook it, eat it, stream it.",
                 pilot ? "feasto-pilot" : "feasto");
    Options options;
    DescribeOptions(app, program, options);

    try {
        app.parse(argc, argv);
        Desktop::ReturnLargeBlocks();
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& answered) {
        // CLI11 reports --help and --version by throwing. Success derives from ParseError, so it
        // has to be caught first, or asking for help would count as a bad option.
        return app.exit(answered);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (try --help)\n", app.get_name(), error.what());
        return EXIT_BAD_OPTION;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return EXIT_FAILURE;
    }
}
