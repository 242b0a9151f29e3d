#pragma once

#include "bake/art/Text.h"

#include <utility>

namespace bake {

// One element of an art file as it was written.
// It remembers where it stands, for error messages.
struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    std::string text;
    std::string file;
    int line = 0;

    const std::string* Find(std::string_view attribute) const;
    std::string Where() const;

    // Runs `action`, turning a BadValue into an error that names this element's file and line.
    template <class Action>
    auto Blame(Action&& action) const
    {
        try {
            return action();
        } catch (const BadValue& error) {
            throw std::runtime_error(Where() + ": <" + tag + ">: " + error.what());
        }
    }
};

// Returns the root element, or throws an error naming file and line.
Element ParseXml(std::string_view text, const std::string& file);

} // namespace bake
