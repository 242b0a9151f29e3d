#pragma once

// The streamer's animations at the table.
namespace GamePlay::EatingAnims {

constexpr const char* BITE = "Mukbang/Eat_1/Eat_1_Final";
constexpr const char* SLURP = "Mukbang/Eat_2/Eat_Noodle_2";

// Seconds into a bite.
constexpr float TEETH_CLOSE = 0.2f;

constexpr const char* SWEET = "Mukbang/Expression/Sweet";
constexpr const char* SPICY = "Mukbang/Expression/Spicy";
constexpr const char* COLD = "Mukbang/Expression/Cold";

} // namespace GamePlay::EatingAnims
