/*
 * Carries content data into a component's or record's fields through the type-erased list its
 * Describe builds, and turns written paths into nodes and components. Read sends each entry
 * through its field's operations, which end in a ReadPlain overload, ReadEnum or one of the
 * resolvers below. Resolve and ResolveChildren search from the scope node outwards, while binding
 * by field name uses FindNamed on the scope alone. A clone needs CopyFrom before Remap, because
 * Remap translates the handles that the copy brought over.
 */
#include "engine/content/Fields.h"

#include "engine/scene/CloneMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

void Fields::Read(const Data& data, Node* scope, std::string_view ignoredKey) const
{
    // A key that matches no field is an error unless it is ignoredKey, which lets the caller
    // handle one key itself.
    for (const Data& entry : data.Entries()) {
        const auto field = std::ranges::find(_fields, entry.Key(), &Field::name);
        if (field != _fields.end())
            field->operations->read(field->value, entry, scope);
        else if (entry.Key() != ignoredKey)
            entry.Fail("unknown field \"" + entry.Key() + "\"");
    }
    // Binding overwrites the handle even when nothing fits, leaving it null. Types without a
    // BindByName do nothing here, so handles inside a record that the data omits keep their value.
    for (const Field& field : _fields)
        if (scope && !data.Find(field.name))
            field.operations->bindByName(field.value, field.name, *scope);
}

void Fields::CopyFrom(const Fields& source) const
{
    // Fields pair up by index and are cast without a check, so both lists must come from the same
    // Describe. A shorter source makes at() throw.
    for (std::size_t i = 0; i < _fields.size(); ++i)
        _fields[i].operations->copy(_fields[i].value, source._fields.at(i).value);
}

void Fields::Remap(const CloneMap& map) const
{
    for (const Field& field : _fields)
        field.operations->remap(field.value, map);
}

namespace detail {

void ReadPlain(bool& value, const Data& data)
{
    value = data.Bool();
}

void ReadPlain(int& value, const Data& data)
{
    value = data.Int();
}

void ReadPlain(float& value, const Data& data)
{
    value = data.Float();
}

void ReadPlain(std::string& value, const Data& data)
{
    value = data.Text();
}

void ReadPlain(Vec2& value, const Data& data)
{
    if (data.IsScalar())
        value = Vec2(data.Float());
    else if (data.IsList() && data.Items().size() == 2)
        value = {data.Items()[0].Float(), data.Items()[1].Float()};
    else
        data.Fail("expected [x, y]");
}

void ReadPlain(Color& value, const Data& data)
{
    // Anything but a scalar becomes an empty text, so that it fails the length test below with the
    // same message.
    std::string text = data.IsScalar() ? data.Text() : "";
    if (text.size() == 7)
        text += "FF";
    // "#FF8000" becomes "#FF8000FF", which gives red 1, green 128/255, blue 0 and alpha 1. The end
    // pointer is taken after the append, which may move the text, and parsing that stops short of
    // it reveals a character that is not hexadecimal.
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        data.Fail("expected a colour in quotes, \"#RRGGBB\" or \"#RRGGBBAA\"");
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

int ReadEnum(std::span<const std::string_view> names, const Data& data)
{
    // The index is the result, and the caller casts it to the enumeration, so names must stand in
    // the order of the values. An empty name fills a gap without being selectable.
    const auto found = std::ranges::find(names, data.Text());
    if (found == names.end() || found->empty()) {
        std::vector<std::string_view> known(names.begin(), names.end());
        std::erase(known, "");
        data.Fail(fmt::format("\"{}\" is not one of {}", data.Text(), fmt::join(known, ", ")));
    }
    return static_cast<int>(found - names.begin());
}

Object* FindNamed(Node& scope, std::string_view path, Picker pick)
{
    // The predicate passes over nodes of the right name that pick refuses. The scope itself is
    // tried only when this search finds nothing.
    const Ref<Node> found = scope.FindWhere(path, [pick](Node& node) { return pick(node) != nullptr; });
    if (found)
        return pick(*found);
    return path == "." || path == scope.Name() ? pick(scope) : nullptr;
}

namespace {

Object* FindOutwards(const Data& reference, std::string_view path, Node* scope, Picker pick)
{
    if (!scope)
        reference.Fail("only a template can refer to a node");
    // Each turn widens the search to the parent's tree, so the closest match wins. "." stops after
    // the first turn, or a component missing on the own node would be taken from an ancestor.
    for (; scope; scope = scope->Parent().Get())
        if (Object* found = FindNamed(*scope, path, pick); found || path == ".")
            return found;
    return nullptr;
}

} // namespace

Object* Resolve(const Data& reference, Node* scope, Picker pick, const std::type_info& type)
{
    // This comes before the search, so ~ is allowed even where there is no scope.
    if (reference.IsNothing())
        return nullptr;
    Object* found = FindOutwards(reference, reference.Text(), scope, pick);
    if (!found)
        reference.Fail(fmt::format("there is no {} at \"{}\"", TypeName(type), reference.Text()));
    return found;
}

std::vector<Object*> ResolveChildren(const Data& pattern, Node* scope, Picker pick)
{
    std::string_view path = pattern.Text();
    if (!path.ends_with("/*"))
        pattern.Fail("expected a list of names, or name/*");
    path.remove_suffix(2);

    const auto* parent = static_cast<Node*>(FindOutwards(pattern, path, scope, FieldType<Ref<Node>>::Pick));
    if (!parent)
        pattern.Fail(fmt::format("there is no node \"{}\"", path));
    std::vector<Object*> children;
    // Only direct children count, in child order. Those that pick refuses are skipped, so the list
    // may be empty.
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (Object* child = pick(parent->Child(i)))
            children.push_back(child);
    return children;
}

Object* CopyOf(Object* original, const CloneMap& map)
{
    return map.CopyOf(original);
}

void FailMissingAsset(const Data& path, const std::type_info& type)
{
    path.Fail(fmt::format("there is no {} \"{}\"", TypeName(type), path.Text()));
}

} // namespace detail
