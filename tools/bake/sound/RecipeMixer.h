#pragma once

#include "bake/sound/Clip.h"
#include "bake/sound/RecipeBook.h"

#include <future>

namespace bake::sound {

// Turns the recipes of a book into sound, on any number of threads.
// A part is mixed once, by whichever sound needs it first.
class RecipeMixer {
public:
    explicit RecipeMixer(const RecipeBook& book);
    RecipeMixer(const RecipeMixer&) = delete;
    RecipeMixer& operator=(const RecipeMixer&) = delete;

    // The finished, levelled sound. The book must have given its FullText, which proves that it can be mixed.
    Clip Render(const std::string& name) const;

private:
    Clip Mix(const std::string& name, const Recipe& recipe) const;
    Clip Mixed(const std::string& name) const;
    Clip Source(const Layer& layer) const;

    const RecipeBook& _book;
    std::map<std::string, std::shared_future<Clip>> _mixes;
};

} // namespace bake::sound
