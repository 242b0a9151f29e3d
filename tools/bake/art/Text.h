#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// Something wrong with a value in the art.
// Whoever knows the element it came from adds the file and line.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splitting. Pieces are trimmed and empty ones dropped; 'single quotes' keep a word together.
std::string_view Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Words(std::string_view text);

// Numbers as SVG writes them: apart by spaces, commas or just their signs. TakeNumber moves past what it read.
std::optional<double> TakeNumber(std::string_view& text);
std::optional<double> AsNumber(std::string_view text);
std::vector<double> Numbers(std::string_view text, size_t least, size_t most);

} // namespace bake
