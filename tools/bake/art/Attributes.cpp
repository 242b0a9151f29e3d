/*
 * Holds an element's attributes with parameters already substituted and gives each out once,
 * converted to the type asked for. Every reader removes what it reads through Take, so whatever is
 * left at the end was not understood and can be reported.
 */
#include "bake/art/Attributes.h"

namespace bake {

Attributes::Attributes(const Element& element, const Parameters& parameters)
{
    // "each" and "if" have done their work before an element is read.
    for (const auto& [name, value] : element.attributes)
        if (name != "each" && name != "if")
            _values[name] = Substitute(value, parameters);
}

std::optional<std::string> Attributes::Take(std::string_view name)
{
    const auto found = _values.find(name);
    if (found == _values.end())
        return std::nullopt;
    return std::move(_values.extract(found).mapped());
}

std::string Attributes::Require(std::string_view name)
{
    if (!Has(name))
        throw BadValue("needs the attribute " + std::string(name));
    // Take cannot come back empty here, as Has was just checked.
    return *Take(name);
}

double Attributes::Number(std::string_view name, double fallback)
{
    return Has(name) ? Numbers(*Take(name), 1, 1).front() : fallback;
}

// A single number serves for both: "5" gives 5, 5.
Point Attributes::Pair(std::string_view name, Point fallback)
{
    if (!Has(name))
        return fallback;
    const std::vector<double> numbers = Numbers(*Take(name), 1, 2);
    return {numbers.front(), numbers.back()};
}

std::optional<Bounds> Attributes::Box(std::string_view name)
{
    if (!Has(name))
        return std::nullopt;
    const std::vector<double> box = Numbers(*Take(name), 4, 4);
    // Written as x, y, width, height but kept as two corners: "10 20 30 40" becomes 10, 20 and 40,
    // 60.
    return Bounds{{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
}

// Absent, "0" and "false" mean no; any other text means yes.
bool Attributes::Flag(std::string_view name)
{
    const std::string value = Take(name).value_or("0");
    return value != "0" && value != "false";
}

// Call it after the last read, or attributes still to be read count as unknown.
void Attributes::RejectLeftovers() const
{
    if (!_values.empty())
        throw BadValue("unknown attribute or parameter \"" + _values.begin()->first + "\"");
}

} // namespace bake
