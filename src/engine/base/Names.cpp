/*
 * Demangles a type's name once and caches it; returned views stay valid because the map's entries
 * do not move.
 */
#include "engine/base/Names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

std::string_view TypeName(const std::type_info& type)
{
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[type];
    if (name.empty()) {
        const std::unique_ptr<char, void (*)(void*)> spelled(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
        name = spelled ? spelled.get() : type.name();
        // Cuts after the last colon before any '<', so "ui::List<ui::Row>" becomes
        // "List<ui::Row>".
        name.erase(0, name.rfind(':', name.find('<')) + 1);
    }
    return name;
}
