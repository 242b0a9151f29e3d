/*
 * Turns the scores and recipes of a folder into WAV files, doing again only those whose stamp no
 * longer matches. Run first collects an Order for each sound, then hands the orders to RunJobs,
 * and writes the index and the sheet only when no error was noted. Faults in single sources are
 * gathered in _errors, so one run reports as many as it can. Orders must be complete before the
 * jobs start, since each job works on its own element of _orders and the index is built from the
 * lengths they leave there.
 */
#include "bake/sound/SoundBaker.h"

#include "bake/Files.h"
#include "bake/Jobs.h"
#include "bake/sound/RecipeMixer.h"
#include "bake/sound/Score.h"
#include "bake/sound/SoundSheet.h"
#include "bake/sound/SourceError.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

namespace bake::sound {
namespace {

using nlohmann::json;

// One sound to bake.
struct Order {
    std::string name;
    std::string place;
    // Hash of the baker's version and the source text; a sound is kept while its record holds the
    // same value.
    std::string stamp;
    // Called only when the WAV is stale, so it must own or outlive whatever it refers to.
    std::function<Clip()> render;
    // Stays 0 until Bake fills it in; WriteIndex reads it afterwards.
    double seconds = 0;
};

// One run of the sound baker.
// Beside each WAV file lies a hidden record of what it was made from, which decides whether to make it again.
class Baking {
public:
    Baking(fs::path out, int jobs) : _out(std::move(out)), _jobs(jobs) {}

    std::vector<std::string> Run(const fs::path& audio, const fs::path& sheets)
    {
        // The tunes take longest, so they go first.
        OrderScores(audio / "music", RenderTune);
        OrderScores(audio / "jingles", RenderJingle);
        OrderEffects(audio / "effects");
        // Each job changes only its own order, and Bake is const, so failures come back as a list
        // and are noted here after the jobs.
        Note(RunJobs(_orders.size(), _jobs, [&](size_t i) { Bake(_orders[i]); }));
        // A source that failed to load has no order, so going on would drop it from the index and
        // delete its last good WAV. Failures in the two writers are not caught here but thrown to
        // the caller.
        if (_errors.empty()) {
            WriteIndex();
            if (!sheets.empty())
                WriteSheet(sheets);
        }
        return _errors;
    }

private:
    static std::string FileName(const Order& order) { return "sounds/" + order.name + ".wav"; }

    // A broken part fails every sound that uses it, and is reported once.
    void Note(const std::vector<std::string>& errors)
    {
        for (const std::string& error : errors)
            if (std::ranges::find(_errors, error) == _errors.end())
                _errors.push_back(error);
    }

    // Lets one bad source fail alone: its message is noted and the caller's loop goes on.
    void Attempt(const std::function<void()>& work)
    {
        try {
            work();
        } catch (const std::exception& error) {
            Note({error.what()});
        }
    }

    void Add(const std::string& name, const std::string& place, const std::string& source, std::function<Clip()> render)
    {
        // Music, jingles and effects share one set of names, because all of them land in
        // sounds/NAME.wav.
        if (const auto twin = std::ranges::find(_orders, name, &Order::name); twin != _orders.end())
            throw SourceError(place, "'" + name + "' is already defined at " + twin->place);
        _orders.push_back({name, place, Hash(SoundVersion() + source), std::move(render)});
    }

    void OrderScores(const fs::path& folder, Clip (*render)(const fs::path&))
    {
        for (const fs::path& score : ListFiles(folder))
            Attempt([&] {
                // The folder name is hashed too, since the same text sounds different as a tune
                // and as a jingle: moving a score between the folders remakes it. The inner lambda
                // copies the path, as the list it comes from is gone when the jobs run.
                Add(score.stem(), score.string() + ":1", folder.filename().string() + ReadFile(score),
                    [=] { return render(score); });
            });
    }

    void OrderEffects(const fs::path& folder)
    {
        // Only errors from reading the recipes count here; a broken score does not hold up the
        // effects.
        const size_t errorsBefore = _errors.size();
        for (const fs::path& file : ListFiles(folder))
            Attempt([&] { _book.Read(file); });
        // Going on with half a book would bury the real fault under unknown parts.
        if (_errors.size() > errorsBefore)
            return;

        // Made once the book is fully read, and kept as a member because the orders call it later
        // from the jobs.
        _mixer.emplace(_book);
        for (const auto& entry : _book.Recipes())
            Attempt([&] {
                const std::string& name = entry.first;
                // Asked for before the isSound test, so a fault it throws is noted even for a part
                // that is no sound itself.
                const std::string text = _book.FullText(name);
                if (entry.second.isSound)
                    Add(name, entry.second.place, text, [this, name] { return _mixer->Render(name); });
            });
    }

    void Bake(Order& order) const
    {
        const fs::path wav = _out / FileName(order);
        const fs::path recordFile = _out / "sounds" / ("." + order.name + ".json");
        // With exceptions off, a missing or damaged record parses to a value that is no object,
        // which simply means baking again.
        json record = json::parse(ReadFileOrEmpty(recordFile), nullptr, false);
        if (!fs::exists(wav) || !record.is_object() || record["stamp"] != order.stamp) {
            // The old record goes first and the new one is written last, so a bake that breaks off
            // midway leaves no record to vouch for the WAV.
            fs::remove(recordFile);
            const Clip clip = order.render();
            record = {{"stamp", order.stamp}, {"seconds", clip.Seconds()}};
            WriteFile(wav, clip.ToWav());
            WriteFile(recordFile, record.dump());
        }
        // Taken from the record in both cases, so an unchanged WAV need not be opened.
        order.seconds = record["seconds"];
    }

    void WriteIndex() const
    {
        // Starts as an object so that a run without sounds writes {} and not null.
        json index = json::object();
        std::set<fs::path> files;
        for (const Order& order : _orders) {
            index["Sounds/" + order.name] = {{"file", FileName(order)}, {"seconds", order.seconds}};
            files.insert(_out / FileName(order));
        }
        WriteFileIfChanged(_out / "sounds.json", index.dump(1));
        RemoveAllBut(_out / "sounds", files);
    }

    void WriteSheet(const fs::path& sheets) const
    {
        // Names are joined in with the stamps, so renaming a sound redraws the sheet as well.
        std::string stamp;
        for (const Order& order : _orders)
            stamp += order.name + order.stamp;
        const fs::path stampFile = _out / "sounds/.sheet";
        if (_orders.empty() || (fs::exists(sheets / "sounds.png") && ReadFileOrEmpty(stampFile) == stamp))
            return;
        WriteSoundSheet(ListFiles(_out / "sounds"), sheets / "sounds.png");
        WriteFile(stampFile, stamp);
    }

    fs::path _out;
    int _jobs;
    RecipeBook _book;
    std::optional<RecipeMixer> _mixer;
    std::vector<Order> _orders;
    std::vector<std::string> _errors;
};

} // namespace
} // namespace bake::sound

std::vector<std::string> bake::BakeSounds(const fs::path& audioDir, const fs::path& outDir, int jobs,
                                          const fs::path& sheetsDir)
{
    return sound::Baking(outDir, jobs).Run(audioDir, sheetsDir);
}
