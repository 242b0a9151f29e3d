#pragma once

#include <cstdint>
#include <stdexcept>

// All of the game's chance comes from here, so a seed repeats a run on any platform.
namespace Random {

void Seed(std::uint64_t seed);

// From `min` up to but not including `end`; `min` when the range is empty.
int Int(int min, int end);
float Float(float min, float max);

template <typename List>
const auto& Pick(const List& list)
{
    if (list.empty())
        throw std::out_of_range("there is nothing to pick from");
    return list[Int(0, static_cast<int>(list.size()))];
}

} // namespace Random
