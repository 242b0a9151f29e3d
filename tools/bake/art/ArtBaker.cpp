/*
 * Turns a folder of SVG drawings into atlas pages and one sprite index, redoing as little as it
 * can. A stamp over sources and outputs skips the whole run; failing that, each file's record,
 * matched by fingerprint, skips that file. What remains is drawn sprite by sprite in parallel,
 * then packed file by file. The steps share the list of file works, where a null record means
 * "still to bake". Index and stamp are written only by a run without errors.
 */
#include "bake/art/ArtBaker.h"

#include "bake/Files.h"
#include "bake/Jobs.h"
#include "bake/art/Atlas.h"
#include "bake/art/BakedSprite.h"
#include "bake/art/ContactSheet.h"

#include <atomic>
#include <fmt/core.h>

namespace bake {

namespace {

using nlohmann::json;

// One art file on its way through the baker.
// Its record, kept beside its pages, holds their fingerprint and their share of the index.
// json's destructor is declared noexcept but may allocate, which the exception check cannot see past.
struct FileWork { // NOLINT(bugprone-exception-escape)
    // Points into the library, which must not grow once these are set.
    const ArtFile* source = nullptr;
    std::vector<Recipe> recipes;
    std::vector<BakedSprite> sprites;
    std::string fingerprint;
    // Null until the file is reused or packed; both ForEachSprite and Pack skip files that have
    // one.
    json record;
    // Atomic because several sprites of one file may fail on different threads at once.
    std::atomic<bool> failed = false;
    // Tells a file drawn in this run from one whose record was reused.
    bool baked = false;
};

// One run over the art folder: parse, compose, draw what changed, pack, index.
// An error stops only its own file, so one run reports as much as it can.
class ArtBaker {
public:
    ArtBaker(fs::path art, fs::path out, fs::path sheets, int jobs)
        : _art(std::move(art)), _out(std::move(out)), _sheets(std::move(sheets)), _jobs(jobs)
    {
    }

    ArtReport Run()
    {
        // A missing stamp reads as empty, which never equals a hash of 16 digits.
        if (ReadFileOrEmpty(StampFile()) == Stamp())
            return {};
        // Goes first, so that a run cut short cannot pass for a finished one.
        fs::remove(StampFile());
        ReadLibrary();
        // Recipes draw on the whole library, so a source that cannot be read ends the run here.
        if (!_report.errors.empty())
            return _report;

        ForEachSprite(
            [&](FileWork& file, size_t i) { file.recipes[i] = MakeRecipe(_library, file.source->sprites[i]); });
        // Needs all recipes of a file, and must precede the drawing that it saves.
        for (FileWork& file : _files)
            ReuseRecord(file);
        ForEachSprite([](FileWork& file, size_t i) { file.sprites[i] = BakeSprite(file.recipes[i]); });
        Parallel(_files.size(), [&](size_t i) { Pack(_files[i]); });
        // Reused files have no drawn sprites, so warnings come only from what was baked now.
        CollectWarnings();
        WriteSheets();
        // After an error the old index stays, but files that did get packed keep their records and
        // are not drawn again next time.
        if (_report.errors.empty()) {
            WriteIndex();
            // Computed anew, since the outputs have changed since the first call.
            WriteFile(StampFile(), Stamp());
        }
        return _report;
    }

private:
    fs::path StampFile() const { return _out / "atlases/.stamp"; }
    fs::path RecordFile(const FileWork& file) const { return _out / "atlases" / (file.source->id + ".json"); }

    // The sources as first read and the outputs present: while it is unchanged there is nothing to do.
    std::string Stamp()
    {
        // Read once and kept: the final stamp then describes the text that was baked, and an edit
        // made during the run is noticed by the next.
        if (_sources.empty())
            for (const fs::path& path : ListFiles(_art))
                _sources[path] = ReadFile(path);
        std::string stamp = ArtVersion();
        for (const auto& [path, text] : _sources)
            stamp += path.lexically_relative(_art).string() + Hash(text);
        // Pages and records count by name, the index by content. The stamp itself is a hidden file
        // and is not listed, or writing it would change its own value.
        for (const fs::path& path : ListFiles(_out / "atlases"))
            stamp += path.lexically_relative(_out).string();
        return Hash(stamp + ReadFileOrEmpty(_out / "sprites.json"));
    }

    // Zero for `jobs` means the configured number. The report is touched only after RunJobs
    // returns, so it needs no lock.
    void Parallel(size_t count, const std::function<void(size_t)>& job, int jobs = 0)
    {
        // Variants of one drawing all make the same mistake; once is enough to hear of it.
        for (const std::string& error : RunJobs(count, jobs > 0 ? jobs : _jobs, job))
            if (std::ranges::find(_report.errors, error) == _report.errors.end())
                _report.errors.push_back(error);
    }

    void ForEachSprite(const std::function<void(FileWork&, size_t)>& job)
    {
        // One flat list across files lets a single large file keep all threads busy. It is fixed
        // before the jobs start, so a failure excludes its file from the next pass, not from this
        // one.
        std::vector<std::pair<FileWork*, size_t>> sprites;
        for (FileWork& file : _files)
            for (size_t i = 0; i < file.recipes.size() && !file.failed && file.record.is_null(); ++i)
                sprites.emplace_back(&file, i);
        Parallel(sprites.size(), [&](size_t i) {
            try {
                job(*sprites[i].first, sprites[i].second);
            } catch (...) {
                // Marks the file so that Pack leaves it alone, then passes the error on for
                // RunJobs to collect.
                sprites[i].first->failed = true;
                throw;
            }
        });
    }

    void ReadLibrary()
    {
        const std::vector<std::pair<fs::path, std::string>> sources(_sources.begin(), _sources.end());
        const auto read = [&](size_t i) {
            const auto& [path, text] = sources[i];
            if (path == _art / "palette")
                _library.palette.Read(text, path.string());
            else if (path.extension() == ".svg")
                _library.Add(path.lexically_relative(_art).replace_extension().generic_string(),
                             ParseXml(text, path.string()));
        };
        // One thread, because every job changes the same library. Going through Parallel still
        // gathers the errors of all sources.
        Parallel(sources.size(), read, 1);
        for (const ArtFile& source : _library.Files()) {
            FileWork& file = _files.emplace_back();
            file.source = &source;
            // Sized beforehand, so that parallel jobs fill their own elements and nothing moves.
            file.recipes.resize(source.sprites.size());
            file.sprites.resize(source.sprites.size());
        }
    }

    void ReuseRecord(FileWork& file) const
    {
        // The baker's version is part of the fingerprint, so a change to its code redraws every
        // file.
        std::string all = ArtVersion();
        for (const Recipe& recipe : file.recipes)
            all += recipe.Fingerprint();
        file.fingerprint = Hash(all);

        // Parsing without exceptions turns a missing or damaged record into a value that is not an
        // object, and the file is baked again.
        json record = json::parse(ReadFileOrEmpty(RecordFile(file)), nullptr, false);
        const auto exists = [&](const json& page) { return fs::exists(_out / page.value("file", "")); };
        // The object test must come first, as looking up a key in anything else throws. A matching
        // record whose page was deleted is refused as well.
        if (record.is_object() && record["fingerprint"] == file.fingerprint &&
            std::ranges::all_of(record["pages"], exists))
            file.record = std::move(record);
    }

    // Runs in parallel over files, so it may change only the file it is given.
    void Pack(FileWork& file) const
    {
        if (file.failed || !file.record.is_null())
            return;
        // Same order as the sprites, which makes places[i] the place of sprites[i].
        std::vector<const Bitmap*> bitmaps;
        for (const BakedSprite& sprite : file.sprites)
            bitmaps.push_back(&sprite.pixels);
        const Atlas atlas = PackAtlas(bitmaps);

        // Without its record, a file whose baking is cut short counts as not baked.
        fs::remove(RecordFile(file));
        json record = {{"fingerprint", file.fingerprint}, {"pages", json::array()}, {"sprites", json::array()}};
        for (const Bitmap& page : atlas.pages) {
            // Numbered by the pages recorded so far: atlases/ui/icons.0.png, then
            // atlases/ui/icons.1.png.
            const std::string name = fmt::format("atlases/{}.{}.png", file.source->id, record["pages"].size());
            page.Save(_out / name);
            record["pages"].push_back({{"file", name}, {"width", page.Width()}, {"height", page.Height()}});
        }
        for (size_t i = 0; i < file.sprites.size(); ++i) {
            const auto& [page, rect] = atlas.places[i];
            // The page number counts within this file; WriteIndex shifts it.
            json& entry = record["sprites"].emplace_back(file.sprites[i].entry);
            entry.update(
                {{"name", file.sprites[i].name}, {"page", page}, {"rect", {rect.x, rect.y, rect.width, rect.height}}});
            // The pixels are on their page by now, and freeing them keeps memory down in a large
            // run.
            file.sprites[i].pixels = {};
        }
        // Written after the pages it names, so a record on disk means that they were saved.
        WriteFile(RecordFile(file), record.dump());
        file.record = std::move(record);
        file.baked = true;
    }

    void CollectWarnings()
    {
        for (const FileWork& file : _files) {
            _report.spritesBaked += file.baked ? file.sprites.size() : 0;
            for (const BakedSprite& sprite : file.sprites)
                if (!sprite.warning.empty())
                    _report.warnings.push_back(sprite.warning);
        }
    }

    // "ui/icons.svg" gets "ui/icons.png", and its folder "ui/all.png".
    void WriteSheets()
    {
        if (_sheets.empty())
            return;
        std::map<std::string, std::vector<const json*>> contents;
        std::set<std::string> outdated;
        for (const FileWork& file : _files) {
            // A set, so a file whose id is itself its folder's "all" is not entered twice.
            for (const std::string& sheet : std::set{file.source->id, file.source->Folder() + "all"}) {
                // Reused records belong here too: a folder's sheet shows all its files even if
                // only one was redrawn.
                if (!file.record.is_null())
                    contents[sheet].push_back(&file.record);
                if (file.baked)
                    outdated.insert(sheet);
            }
        }
        const std::vector<std::string> sheets(outdated.begin(), outdated.end());
        // A baked file has a record, so `at` finds every outdated sheet.
        Parallel(sheets.size(),
                 [&](size_t i) { WriteContactSheet(contents.at(sheets[i]), _out, _sheets / (sheets[i] + ".png")); });
    }

    // Relies on a run without errors, where every file has a record.
    void WriteIndex() const
    {
        json pages = json::array(), sprites = json::object();
        std::set<fs::path> inUse;
        for (const FileWork& file : _files) {
            // Copied, because the name moves from the entry to the key while the record keeps its
            // form.
            for (json entry : file.record["sprites"]) {
                const std::string name = entry["name"];
                entry.erase("name");
                // Must happen before this file's pages are appended: with 3 pages already listed,
                // its page 0 becomes 3.
                entry["page"] = entry["page"].get<size_t>() + pages.size();
                sprites[name] = std::move(entry);
            }
            for (const json& page : file.record["pages"]) {
                pages.push_back(page);
                inUse.insert(_out / page["file"].get<std::string>());
            }
            inUse.insert(RecordFile(file));
        }
        WriteFileIfChanged(_out / "sprites.json", json{{"pages", pages}, {"sprites", sprites}}.dump());
        // Clears pages and records of drawings that are gone or now need fewer pages. The new
        // index is already in place, so it never names a removed page.
        RemoveAllBut(_out / "atlases", inUse);
    }

    fs::path _art;
    fs::path _out;
    fs::path _sheets;
    int _jobs;
    std::map<fs::path, std::string> _sources;
    Library _library;
    // A deque, since a FileWork holds an atomic and cannot be moved as a growing vector would
    // require.
    std::deque<FileWork> _files;
    ArtReport _report;
};

} // namespace

ArtReport BakeArt(const fs::path& artDir, const fs::path& outDir, const fs::path& sheetsDir, int jobs)
{
    return ArtBaker(artDir, outDir, sheetsDir, jobs).Run();
}

} // namespace bake
