/*
 * Keeps component factories by name in a per-run table, from which templates create their
 * components.
 */
#include "engine/content/Registry.h"

#include "engine/base/PerRun.h"

#include <map>
#include <string>

namespace {

struct Factories {
    std::map<std::string, ComponentFactory, std::less<>> byName;
};

} // namespace

void Registry::Add(std::string_view name, ComponentFactory factory)
{
    // Adding a name again replaces its factory.
    PerRun<Factories>().byName[std::string(name)] = factory;
}

ComponentFactory Registry::Find(std::string_view name)
{
    const auto& factories = PerRun<Factories>().byName;
    const auto found = factories.find(name);
    // Null means unknown, which Build reports.
    return found == factories.end() ? nullptr : found->second;
}
