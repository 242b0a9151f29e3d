#include "engine/base/Random.h"

#include "engine/base/PerRun.h"

#include <random>

namespace {

// The standard fixes this generator's output but not its distributions', so ranges are mapped by hand.
struct Chance {
    std::mt19937_64 generator;
};

} // namespace

void Random::Seed(std::uint64_t seed)
{
    PerRun<Chance>().generator.seed(seed);
}

int Random::Int(int min, int end)
{
    if (end <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(PerRun<Chance>().generator() % span));
}

float Random::Float(float min, float max)
{
    constexpr int STEPS = 1 << 24;
    return min + (max - min) * (static_cast<float>(Int(0, STEPS)) / STEPS);
}
