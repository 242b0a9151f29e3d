/*
 * Indexes parsed art files so that sprites and parts can be found by name. Add stores a file and
 * passes its top-level elements to Declare in document order: a let extends the file's constants,
 * a part is entered by its id, and sprite and bites elements are multiplied by their rows and
 * tables into SpriteSource entries. The entries and indexes point into the stored files instead of
 * copying them, so the containers must not relocate what they hold.
 */
#include "bake/art/Library.h"

#include <fmt/core.h>

namespace bake {

namespace {

// The pattern must be present and non-empty before its parameters are filled in. A part's id is
// read with no parameters, so a $name in it is an error.
std::string Named(const Element& element, std::string_view attribute, const Parameters& parameters)
{
    const std::string* pattern = element.Find(attribute);
    if (!pattern || pattern->empty())
        throw BadValue(fmt::format("needs the attribute {}", attribute));
    return Substitute(*pattern, parameters);
}

// A sprite's <row> children, each taking what it leaves out from the first.
std::vector<Parameters> Variants(const Element& sprite, const Parameters& constants)
{
    std::vector<Parameters> rows;
    for (const Element& row : sprite.children) {
        if (row.tag != "row")
            continue;
        // Later rows start from the finished first row: after name="a" colour="mint", a row with
        // just name="b" is mint as well.
        Parameters parameters = rows.empty() ? constants : rows.front();
        // Set before Assign so that the row's own attributes can use $n.
        parameters["n"] = std::to_string(rows.size() + 1);
        row.Blame([&] { Assign(row, parameters); });
        rows.push_back(parameters);
    }
    return rows.empty() ? std::vector{constants} : rows;
}

void ReadSettings(ArtFile& file)
{
    for (const auto& [name, value] : file.root.attributes) {
        if (name == "density")
            file.density = Numbers(value, 1, 1).front();
        else if (name == "ink")
            file.ink = value;
        else if (name != "xmlns")
            throw BadValue("unknown attribute \"" + name + "\"");
    }
}

} // namespace

std::vector<Parameters> Copies(const Element& element, const Parameters& parameters)
{
    const std::string* table = element.Find("each");
    std::vector<Parameters> copies = table ? Rows(*table, parameters) : std::vector{parameters};
    // Tested after the copies are numbered, so gaps stay: "i: 1..4" with "i % 2 == 0" leaves
    // copies whose n is 2 and 4, unless n was set beforehand.
    if (const std::string* condition = element.Find("if"))
        std::erase_if(copies, [&](const Parameters& copy) { return !Holds(*condition, copy); });
    return copies;
}

void Assign(const Element& element, Parameters& parameters)
{
    // The condition sees the parameters as they were before this element, and if it fails none of
    // the attributes are set.
    if (const std::string* condition = element.Find("if"); condition && !Holds(*condition, parameters))
        return;
    for (const auto& [name, value] : element.attributes)
        parameters[name] = name == "if" ? "" : Substitute(value, parameters);
}

void Library::Add(std::string id, Element root)
{
    // The elements are moved in before pointers to them are taken, and growing a deque at its end
    // leaves references to earlier files valid.
    ArtFile& file = _files.emplace_back(ArtFile{std::move(id), std::move(root)});
    file.root.Blame([&] { ReadSettings(file); });
    for (const Element& element : file.root.children)
        element.Blame([&] { Declare(file, element); });
}

void Library::Declare(ArtFile& file, const Element& element)
{
    if (element.tag == "let") {
        // Sprites copy the constants when they are declared, so a let has no effect on sprites
        // above it.
        Assign(element, file.constants);
    } else if (element.tag == "part") {
        const std::string id = Named(element, "id", {});
        if (!std::isupper(static_cast<unsigned char>(id.front())))
            throw BadValue("a part's id starts with a capital letter");
        if (!file.parts.emplace(id, &element).second)
            throw BadValue(fmt::format("the part {} is already defined at {}", id, file.parts[id]->Where()));
    } else if (element.tag == "sprite" || element.tag == "bites") {
        for (const Parameters& variant : Variants(element, file.constants))
            for (const Parameters& parameters : Copies(element, variant))
                DeclareSprites(file, element, parameters);
    } else {
        throw BadValue("only <sprite>, <bites>, <part> and <let> stand directly in <svg>");
    }
}

void Library::DeclareSprites(ArtFile& file, const Element& element, const Parameters& parameters)
{
    using Kind = SpriteSource::Kind;
    if (element.tag == "sprite")
        return Register(file, {Named(element, "name", parameters), &file, &element, parameters});

    // Three places in "at" make three stages, and with both mask and edge given that is six
    // sprites, masks first. With several stages the names must vary, for instance through $bite,
    // since Register turns down a repeated name.
    const size_t count = Split(Named(element, "at", parameters), ';').size();
    for (const auto& [attribute, kind] : {std::pair{"mask", Kind::BiteMask}, {"edge", Kind::BiteEdge}}) {
        for (size_t bite = 1; bite <= count && (kind == Kind::BiteMask || element.Find(attribute)); ++bite) {
            Parameters stage = parameters;
            stage["bite"] = std::to_string(bite);
            Register(file, {Named(element, attribute, stage), &file, &element, stage, kind, bite});
        }
    }
}

void Library::Register(ArtFile& file, SpriteSource sprite)
{
    // Names are unique across files, not just within one. Checking first keeps a rejected sprite
    // out of the file's list.
    if (const auto other = _sprites.find(sprite.name); other != _sprites.end())
        throw BadValue(
            fmt::format("the sprite {} is already defined at {}", sprite.name, other->second->element->Where()));
    const SpriteSource& added = file.sprites.emplace_back(std::move(sprite));
    _sprites[added.name] = &added;
}

const SpriteSource& Library::FindSprite(const std::string& name) const
{
    const auto found = _sprites.find(name);
    if (found == _sprites.end())
        throw BadValue("unknown sprite \"" + name + "\"");
    return *found->second;
}

Library::Part Library::FindPart(const std::string& name, const ArtFile& from) const
{
    if (const auto own = from.parts.find(name); own != from.parts.end())
        return {&from, own->second};
    // Just the nearest rank has to be unambiguous: one candidate in parts/ and two further away is
    // fine, two in parts/ with none nearer is an error. A clash shows when the part is looked up,
    // not when files are added.
    std::multimap<int, Part> byDistance;
    for (const ArtFile& file : _files)
        if (const auto part = file.parts.find(name); part != file.parts.end())
            byDistance.insert({file.Folder() == from.Folder() ? 0
                               : file.Folder() == "parts/"    ? 1
                                                              : 2,
                               {&file, part->second}});
    if (byDistance.empty())
        throw BadValue("unknown element or part");
    const auto nearest = byDistance.begin();
    if (byDistance.count(nearest->first) > 1)
        throw BadValue(fmt::format("the part is defined at both {} and {}", nearest->second.element->Where(),
                                   std::next(nearest)->second.element->Where()));
    return nearest->second;
}

} // namespace bake
