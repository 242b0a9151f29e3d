#include "bake/sound/RecipeMixer.h"

#include "bake/sound/Inspection.h"
#include "bake/sound/Levelling.h"
#include "bake/sound/SourceError.h"
#include "bake/sound/Sox.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace bake::sound {
namespace {

// Every hit fades in and out at least this slowly, so that no cut is heard as a click, and a crunch is still crisp.
constexpr double ATTACK_SECONDS = 0.004;
constexpr double RELEASE_SECONDS = 0.012;
constexpr double DECAY_DB = -60;
constexpr float SILENT_PEAK = 1e-5f;

// The value at a position between the points of a list; past the last point, `beyond`.
template <typename T>
double Between(const std::vector<T>& points, double position, double beyond)
{
    const size_t index = size_t(position);
    if (index + 1 >= points.size())
        return beyond;
    return points[index] + (points[index + 1] - points[index]) * (position - double(index));
}

double Curve(const std::vector<double>& points, double progress)
{
    return Between(points, progress * double(points.size() - 1), points.back());
}

double Speed(double semitones)
{
    return std::exp2(semitones / 12);
}

// Each scattered copy falls somewhere in a slot of its own: irregular, but without holes.
std::vector<Hit> ScatteredHits(const Layer& layer, std::mt19937& random)
{
    // The standard fixes the generator's numbers, but not those of its distributions.
    const auto chance = [&] { return double(random()) / double(std::mt19937::max()); };
    const Scatter& scatter = layer.scatter;
    std::vector<Hit> hits;
    for (const Hit& hit : layer.hits)
        for (int i = 0; i < scatter.count; ++i) {
            const double progress = (i + chance()) / scatter.count;
            hits.push_back({hit.at + progress * scatter.over, hit.pitch + (2 * chance() - 1) * scatter.pitch,
                            hit.gain - chance() * scatter.gain - progress * scatter.fade});
        }
    return hits;
}

// Pitch is changed as on a tape: higher is faster.
void AddHit(Clip& mix, const Clip& source, const Layer& layer, const Hit& hit)
{
    const double rest = std::max(source.Seconds() - layer.from, 0.0);
    const size_t frames = FramesIn(layer.length > 0 ? layer.length : rest / Speed(hit.pitch));
    const size_t start = FramesIn(hit.at);
    mix.samples.resize(std::max(mix.samples.size(), start + frames));

    const double decay = layer.decay > 0 ? std::pow(10.0, DECAY_DB / 20 / (layer.decay * SAMPLE_RATE)) : 1;
    double gain = FromDecibels(hit.gain);
    double position = layer.from * SAMPLE_RATE;
    for (size_t i = 0; i < frames; ++i) {
        const double progress = double(i) / double(frames);
        const double edge = std::min(
            {1.0, double(i) / (ATTACK_SECONDS * SAMPLE_RATE), double(frames - i) / (RELEASE_SECONDS * SAMPLE_RATE)});
        mix.samples[start + i] +=
            float(Between(source.samples, position, 0) * gain * edge * Curve(layer.shape, progress));
        position += Speed(hit.pitch + Curve(layer.glide, progress));
        gain *= decay;
    }
}

} // namespace

RecipeMixer::RecipeMixer(const RecipeBook& book) : _book(book)
{
    for (const auto& entry : book.Recipes())
        _mixes[entry.first] =
            std::async(std::launch::deferred, [this, &entry] { return Mix(entry.first, entry.second); });
}

Clip RecipeMixer::Render(const std::string& name) const
{
    const Recipe& recipe = _book.Recipes().at(name);
    return Blaming(recipe.place, [&] {
        Clip clip = Mixed(name);
        if (recipe.loop > 0)
            clip.FoldIntoLoop(recipe.loop);
        else
            clip.TrimTail();
        LevelEffect(clip, recipe.trim);
        Refuse(EffectFaults(Inspect(clip, recipe.loop > 0)));
        return clip;
    });
}

Clip RecipeMixer::Mix(const std::string& name, const Recipe& recipe) const
{
    std::seed_seq seed(name.begin(), name.end());
    std::mt19937 random(seed);
    Clip mix;
    for (const Layer& layer : recipe.layers) {
        const Clip source = Blaming(layer.place, [&] { return Source(layer); });
        for (const Hit& hit : ScatteredHits(layer, random))
            AddHit(mix, source, layer, hit);
    }
    return Blaming(recipe.place, [&] { return SoxEffects(std::move(mix), recipe.effects); });
}

Clip RecipeMixer::Mixed(const std::string& name) const
{
    // Threads may share a result only through their own copies of its future.
    return std::shared_future(_mixes.at(name)).get();
}

// Every source is raised to full scale, so that the gains in a recipe compare like with like.
Clip RecipeMixer::Source(const Layer& layer) const
{
    Clip source =
        layer.use.empty() ? SoxSynth(layer.synth, layer.effects) : SoxEffects(Mixed(layer.use), layer.effects);
    const float peak = source.Peak();
    if (peak < SILENT_PEAK)
        throw std::runtime_error("the layer is silent");
    source.Scale(1 / peak);
    return source;
}

} // namespace bake::sound
