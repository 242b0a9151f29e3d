#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Parameters = std::map<std::string, std::string, std::less<>>;

// Replaces each $name with its value and each {expression} with its result.
std::string Substitute(std::string_view text, const Parameters& parameters);

// Whether an expression holds: it does unless it comes to 0, nothing or "none".
bool Holds(std::string_view expression, const Parameters& parameters);

// One set of parameters for each row of a table: "i: 1..6", "c: mint sky" or "x c: 10 mint; 40 sky".
std::vector<Parameters> Rows(std::string_view table, const Parameters& parameters);

} // namespace bake
