#pragma once

#include "bake/sound/Recipe.h"

#include <filesystem>
#include <map>

namespace bake::sound {

// The recipes of all the effect files, by name.
// A recipe may use one from any file.
class RecipeBook {
public:
    // Adds a file's recipes. Throws at its first fault.
    void Read(const std::filesystem::path& file);

    const std::map<std::string, Recipe>& Recipes() const { return _recipes; }

    // The text of a recipe and of all that it uses: when that is unchanged, so is the sound.
    // Throws when it uses an unknown recipe, or itself.
    std::string FullText(const std::string& name) const;

private:
    std::string FullText(const std::string& name, std::vector<std::string> users) const;

    std::map<std::string, Recipe> _recipes;
};

} // namespace bake::sound
