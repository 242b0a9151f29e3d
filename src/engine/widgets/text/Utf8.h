#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

constexpr char32_t INVALID = 0xFFFD;

// Reads the character at `byte` and moves past it. A broken sequence reads as INVALID.
char32_t Next(std::string_view text, std::size_t& byte);
std::string Encode(char32_t code);

} // namespace Utf8
