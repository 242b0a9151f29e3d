/*
 * Command-line entry of the baker. Run reads the options and calls Bake, which copies the plain
 * folders, then bakes the art, then the sounds. Errors that the two bakers return are gathered in
 * one list, so bad art does not keep the sounds from being baked, whereas an exception ends the
 * work at once. The exit code is 0 for success, 1 for a failed bake and 2 for a bad command line.
 */
#include "bake/Files.h"
#include "bake/art/ArtBaker.h"
#include "bake/sound/SoundBaker.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fmt/core.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

struct Options {
    std::string source;
    std::string out;
    std::string sheets;
    std::string font = FEASTO_FONT;
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
};

// Everything that needs no baking is copied as it is.
void CopyPlainContent(const Options& options)
{
    // These four are mirrored whether or not the source has them; the set merges them with the
    // folders found there.
    std::set<fs::path> folders = {"templates", "tables", "skeletons", "scenes"};
    for (const auto& entry : fs::directory_iterator(options.source))
        if (entry.is_directory())
            folders.insert(entry.path().filename());
    for (const fs::path& folder : folders)
        if (folder != "art" && folder != "audio")
            bake::MirrorFolder(options.source / folder, options.out / folder);
    // Comes after the mirroring, so this font is the one that stays even if the source has its own
    // fonts/Bold.ttf.
    bake::WriteFileIfChanged(fs::path(options.out) / "fonts/Bold.ttf", bake::ReadFile(options.font));
}

std::vector<std::string> Bake(const Options& options)
{
    CopyPlainContent(options);
    const bake::ArtReport art =
        bake::BakeArt(fs::path(options.source) / "art", options.out, options.sheets, options.jobs);
    for (const std::string& warning : art.warnings)
        fmt::print(stderr, "warning: {}\n", warning);
    if (art.spritesBaked > 0)
        fmt::print("Baked {} sprites\n", art.spritesBaked);
    std::vector<std::string> errors =
        bake::BakeSounds(fs::path(options.source) / "audio", options.out, options.jobs, options.sheets);
    // Art errors go in front, in the order of the work.
    errors.insert(errors.begin(), art.errors.begin(), art.errors.end());
    return errors;
}

int Run(int argc, char** argv)
{
    Options options;
    CLI::App app("Bakes Feasto's content into the form the game loads, redoing only what changed.");
    app.add_option("source", options.source, "The content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("out", options.out, "Where the baked content goes")->required();
    app.add_option("--sheets", options.sheets, "Where labelled contact sheets go (default: none are made)");
    app.add_option("--font", options.font, "The game's font");
    app.add_option("-j,--jobs", options.jobs, "How many threads to use")->check(CLI::PositiveNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but exits with 0.
        return app.exit(error) == 0 ? 0 : 2;
    }

    std::vector<std::string> errors;
    try {
        errors = Bake(options);
    } catch (const std::exception& error) {
        // An exception out of Bake leaves the list empty, so this becomes its only entry.
        errors.emplace_back(error.what());
    }
    for (const std::string& error : errors)
        fmt::print(stderr, "error: {}\n", error);
    return errors.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Whatever slips past the baker's own reports still ends as one error line and a failed exit.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        // The C functions throw nothing, so no exception can leave these handlers.
        std::fprintf(stderr, "error: %s\n", error.what());
    } catch (...) {
        std::fputs("error: the baker failed\n", stderr);
    }
    return 1;
}
