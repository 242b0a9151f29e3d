/*
 * Reads YAML files of recipes into one map by name, and spells out the whole text that a recipe
 * depends on. Reading goes down from file to section, recipe, layer and hits, and a shared checker
 * refuses unknown fields and bad numbers with their place. What a layer uses is looked up only
 * when the full text is asked for, since it may stand in a file read later.
 */
#include "bake/sound/RecipeBook.h"

#include "bake/Files.h"
#include "bake/sound/SourceError.h"

#include <algorithm>
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace bake::sound {
namespace {

struct Range {
    double least;
    double most;
};
constexpr Range SECONDS = {0, 30};
constexpr Range SEMITONES = {-48, 48};
constexpr Range DECIBELS = {-60, 60};
constexpr Range VOLUME = {0, 1};
constexpr Range COUNT = {1, 10000};

// A YAML map of one recipe file, read field by field.
// Whatever is wrong with it is thrown with the file and line.
class Fields {
public:
    // Unknown names are refused before any field is read, so a misspelt one cannot pass as absent
    // and take its default.
    Fields(std::string file, const YAML::Node& map, std::initializer_list<std::string_view> known)
        : _file(std::move(file)), _map(map)
    {
        if (!map.IsMap())
            Fail(map, "expected fields with names");
        for (const auto& field : map)
            if (std::ranges::find(known, field.first.Scalar()) == known.end())
                Fail(field.first, fmt::format("unknown field '{}'", field.first.Scalar()));
    }

    std::string Place(const YAML::Node& node) const
    {
        return fmt::format("{}:{}", _file, std::max(node.Mark().line, 0) + 1);
    }
    [[noreturn]] void Fail(const YAML::Node& node, const std::string& problem) const
    {
        throw SourceError(Place(node), problem);
    }

    std::string Text(const char* key) const { return _map[key] ? _map[key].as<std::string>() : ""; }
    double Number(const char* key, Range range, double absent = 0) const
    {
        return _map[key] ? NumberIn(_map[key], range) : absent;
    }

    // A list of numbers, or a single one.
    std::vector<double> Numbers(const char* key, Range range, double absent = 0) const
    {
        // An empty list goes to Number, which refuses it, so the result holds at least one value,
        // as ReadHits and the mixer's curves need.
        if (!_map[key] || !_map[key].IsSequence() || _map[key].size() == 0)
            return {Number(key, range, absent)};
        std::vector<double> numbers;
        for (const auto& item : _map[key])
            numbers.push_back(NumberIn(item, range));
        return numbers;
    }

private:
    double NumberIn(const YAML::Node& node, Range range) const
    {
        double value = 0;
        // A negated test, so that NaN, which fails both comparisons, is refused too.
        if (!YAML::convert<double>::decode(node, value) || !(value >= range.least && value <= range.most))
            Fail(node, fmt::format("expected a number from {} to {}", range.least, range.most));
        return value;
    }

    std::string _file;
    const YAML::Node _map;
};

// `at`, `pitch` and `gain` are read side by side; a single number serves every hit.
std::vector<Hit> ReadHits(const Fields& fields, const YAML::Node& node)
{
    std::vector<double> at = fields.Numbers("at", SECONDS);
    std::vector<double> pitch = fields.Numbers("pitch", SEMITONES);
    std::vector<double> gain = fields.Numbers("gain", DECIBELS);
    // The longest list sets the number of hits: `at` of [0, 0.2, 0.4] with a `pitch` of 3 gives
    // three hits, all 3 semitones up. With none of the fields there is still one hit, at 0
    // seconds.
    const size_t count = std::max({at.size(), pitch.size(), gain.size()});
    for (std::vector<double>* list : {&at, &pitch, &gain}) {
        if (list->size() != 1 && list->size() != count)
            fields.Fail(node, "the lists of 'at', 'pitch' and 'gain' differ in length");
        list->resize(count, double(list->front()));
    }
    std::vector<Hit> hits;
    for (size_t i = 0; i < count; ++i)
        hits.push_back({at[i], pitch[i], gain[i]});
    return hits;
}

Scatter ReadScatter(const std::string& file, const YAML::Node& node)
{
    const Fields fields(file, node, {"count", "over", "pitch", "gain", "fade"});
    // The order must follow the members of Scatter. A fraction in `count` is cut off: 2.7 makes 2
    // copies.
    return {int(fields.Number("count", COUNT, 1)), fields.Number("over", SECONDS), fields.Number("pitch", SEMITONES),
            fields.Number("gain", DECIBELS), fields.Number("fade", DECIBELS)};
}

Layer ReadLayer(const std::string& file, const YAML::Node& node)
{
    const Fields fields(
        file, node,
        {"synth", "use", "effects", "from", "length", "decay", "glide", "shape", "at", "pitch", "gain", "scatter"});
    Layer layer{
        .place = fields.Place(node),
        .synth = fields.Text("synth"),
        .use = fields.Text("use"),
        .effects = fields.Text("effects"),
        .from = fields.Number("from", SECONDS),
        .length = fields.Number("length", SECONDS),
        .decay = fields.Number("decay", SECONDS),
        .glide = fields.Numbers("glide", SEMITONES),
        .shape = fields.Numbers("shape", VOLUME, 1),
        .hits = ReadHits(fields, node),
        .scatter = node["scatter"] ? ReadScatter(file, node["scatter"]) : Scatter(),
    };
    // Equal when both are missing or both are given, so exactly one must be there.
    if (layer.synth.empty() == layer.use.empty())
        fields.Fail(node, "a layer needs either 'synth' or 'use'");
    // Given no length, SoX would play until the disk is full.
    const double seconds = std::atof(layer.synth.c_str());
    // A layer with `use` has an empty `synth`, which reads as 0, hence the first test. '1.5 sine
    // 440' reads as 1.5; 'sine 440' reads as 0 and is refused.
    if (!layer.synth.empty() && !(seconds > 0 && seconds <= SECONDS.most))
        fields.Fail(node, fmt::format("'synth' starts with its length in seconds, {} at most", SECONDS.most));
    return layer;
}

// A recipe is a list of layers, or a map that holds one.
Recipe ReadRecipe(const std::string& file, const YAML::Node& node, const std::string& place, bool isSound)
{
    Recipe recipe{.place = place, .text = YAML::Dump(node), .isSound = isSound};
    if (node.IsMap()) {
        // The mixer applies `trim` and `loop` only to a finished sound, so a part that sets them
        // is refused.
        const Fields fields = isSound ? Fields(file, node, {"layers", "effects", "trim", "loop"})
                                      : Fields(file, node, {"layers", "effects"});
        recipe.effects = fields.Text("effects");
        recipe.trim = fields.Number("trim", DECIBELS);
        recipe.loop = fields.Number("loop", SECONDS);
    }
    const YAML::Node layers = node.IsMap() ? node["layers"] : node;
    // Blames the recipe's own place, as an absent `layers` has no line.
    if (!layers || !layers.IsSequence() || layers.size() == 0)
        throw SourceError(place, "expected a list of layers");
    for (const auto& layer : layers)
        recipe.layers.push_back(ReadLayer(file, layer));
    return recipe;
}

} // namespace

// Recipes are added one by one, so those before a fault stay in the book.
void RecipeBook::Read(const std::filesystem::path& file)
try {
    const YAML::Node root = YAML::Load(ReadFile(file));
    const Fields fields(file, root, {"parts", "sounds"});
    for (const auto& section : root) {
        if (!section.second.IsMap())
            fields.Fail(section.first, "expected recipes with names");
        const bool isSound = section.first.Scalar() == "sounds";
        for (const auto& entry : section.second) {
            const std::string name = entry.first.Scalar();
            if (name.empty() || name.find_first_of("/.") != name.npos)
                fields.Fail(entry.first, "a name is a few words, without '/' or '.'");
            // Parts and sounds share one map, so a name serves once across both sections and all
            // files.
            if (const auto twin = _recipes.find(name); twin != _recipes.end())
                fields.Fail(entry.first, fmt::format("'{}' is already defined at {}", name, twin->second.place));
            _recipes.emplace(name, ReadRecipe(file, entry.second, fields.Place(entry.first), isSound));
        }
    }
} catch (const YAML::Exception& error) {
    throw SourceError(fmt::format("{}:{}", file.string(), error.mark.line + 1), error.msg);
}

std::string RecipeBook::FullText(const std::string& name) const
{
    return FullText(name, {});
}

// `users` is the path from the first recipe down to this one, copied for each branch. Two layers
// may thus use the same part, whose text then appears twice. When a uses b and b uses a, the path
// is a, b as a turns up again, and the throw ends the recursion.
std::string RecipeBook::FullText(const std::string& name, std::vector<std::string> users) const
{
    users.push_back(name);
    const Recipe& recipe = _recipes.at(name);
    // The name counts too, as the mixer seeds its random numbers with it: a renamed recipe
    // scatters differently.
    std::string text = name + "\n" + recipe.text + "\n";
    for (const Layer& layer : recipe.layers) {
        if (layer.use.empty())
            continue;
        if (!_recipes.contains(layer.use))
            throw SourceError(layer.place, fmt::format("unknown part '{}'", layer.use));
        if (std::ranges::find(users, layer.use) != users.end())
            throw SourceError(layer.place, fmt::format("'{}' uses itself", layer.use));
        text += FullText(layer.use, users);
    }
    return text;
}

} // namespace bake::sound
