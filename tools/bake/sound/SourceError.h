#pragma once

#include <stdexcept>
#include <string>

namespace bake::sound {

// A fault in a score or a recipe.
// Its message starts with the "file:line" to look at.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& place, const std::string& problem) : runtime_error(place + ": " + problem) {}
};

// Runs `work`, and lays at `place` any failure that does not name a place already.
template <typename Work>
auto Blaming(const std::string& place, Work work)
{
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(place, error.what());
    }
}

} // namespace bake::sound
