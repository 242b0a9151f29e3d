/*
 * Turns YAML text into a tree of Data and answers typed questions about it. Parse feeds the
 * parser's events to a DataParser, which keeps unfinished lists and maps on a stack and adds each
 * finished value to the one on top, or makes it the document when the stack is empty. Nodes share
 * the file name and carry a line, so Fail can point at the source. Merge also serves the << key
 * while parsing.
 */
#include "engine/content/Data.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

// Builds a Data tree straight from the parser's events, which is far quicker than going through its own tree.
class DataParser : public YAML::EventHandler {
public:
    explicit DataParser(const std::string& name) : _file(std::make_shared<const std::string>(name))
    {
        // Text without any document raises no events, so this placeholder is returned and still
        // knows its file.
        _document._file = _file;
        _document._line = 1;
    }

    Data TakeDocument() { return std::move(_document); }

private:
    // A list or map whose end has not come yet; in a map, the key is set between reading a key and
    // its value.
    struct Open {
        Data data;
        YAML::anchor_t anchor;
        std::optional<Data> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        Add(Make(Data::Kind::Nothing, mark), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        // Containers are registered only when they close, so an alias inside its own anchor finds
        // nothing here.
        const auto found = _anchors.find(anchor);
        if (found == _anchors.end())
            Make(Data::Kind::Nothing, mark).Fail("an alias cannot stand inside its own anchor");
        Add(found->second, YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override
    {
        Data scalar = Make(Data::Kind::Scalar, mark);
        scalar._text = text;
        Add(std::move(scalar), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override
    {
        _open.push_back({Make(Data::Kind::List, mark), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override
    {
        _open.push_back({Make(Data::Kind::Map, mark), anchor});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Data Make(Data::Kind kind, const YAML::Mark& mark) const
    {
        Data data;
        data._kind = kind;
        data._file = _file;
        data._line = mark.line + 1;
        return data;
    }

    void Close()
    {
        // Popped before Add, which would otherwise take the container for its own parent.
        Open closed = std::move(_open.back());
        _open.pop_back();

        auto& entries = closed.data._children;
        if (const auto base = std::ranges::find(entries, "<<", &Data::_key); base != entries.end()) {
            Data merged = std::move(*base);
            entries.erase(base);
            if (!merged.IsMap())
                merged.Fail("only a map can be merged with <<");
            // The map's own entries go over the base: base {a: 1, b: 2} under own {b: 3} gives a =
            // 1, b = 3, base entries first.
            merged.Merge(closed.data);
            entries = std::move(merged._children);
        }
        Add(std::move(closed.data), closed.anchor);
    }

    void Add(Data data, YAML::anchor_t anchor)
    {
        // Copied before a key is attached, so an alias takes the key of the place where it stands.
        if (anchor != YAML::NullAnchor)
            _anchors[anchor] = data;
        if (_open.empty()) {
            _document = std::move(data);
            return;
        }

        Open& parent = _open.back();
        if (parent.data.IsMap()) {
            if (!parent.key) {
                // Text throws when the key is not a scalar; Find sees the entries completed so
                // far, which catches a duplicate.
                if (parent.data.Find(data.Text()))
                    data.Fail("\"" + data._text + "\" is given twice");
                parent.key = std::move(data);
                return;
            }
            // An entry stands where its key is, even when its value starts on a later line.
            data._key = std::move(parent.key->_text);
            data._line = parent.key->_line;
            parent.key.reset();
        }
        parent.data._children.push_back(std::move(data));
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Data> _anchors;
    Data _document;
};

namespace {

template <typename Number>
Number ParseNumber(const Data& data, std::string_view expected)
{
    const std::string& text = data.Text();
    const char* end = text.data() + text.size();
    Number number{};
    const auto result = std::from_chars(text.data(), end, number);
    // Rejects leftovers such as the "px" in "12px", numbers out of range, and "inf" and "nan",
    // which from_chars accepts for floats.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        data.Fail(fmt::format("expected {}, found \"{}\"", expected, text));
    return number;
}

} // namespace

Data Data::Parse(const std::string& text, const std::string& name)
{
    DataParser builder(name);
    try {
        std::istringstream stream(text);
        // Only the first document is read. A ContentError thrown by the builder is no
        // YAML::Exception and passes the catch as it is.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", name, error.mark.line + 1, error.msg));
    }
    return builder.TakeDocument();
}

const std::string& Data::Text() const
{
    if (!IsScalar())
        Fail("expected a single value");
    return _text;
}

int Data::Int() const
{
    return ParseNumber<int>(*this, "a whole number");
}

float Data::Float() const
{
    return ParseNumber<float>(*this, "a number");
}

bool Data::Bool() const
{
    // Text comes first because it throws for anything but a scalar; "True" and "yes" are refused
    // too.
    if (Text() != "true" && _text != "false")
        Fail("expected true or false, found \"" + _text + "\"");
    return _text == "true";
}

const std::vector<Data>& Data::Items() const
{
    if (!IsList() && !IsNothing())
        Fail("expected a list");
    return _children;
}

const std::vector<Data>& Data::Entries() const
{
    if (!IsMap() && !IsNothing())
        Fail("expected a map");
    return _children;
}

const Data* Data::Find(std::string_view key) const
{
    const auto found = std::ranges::find(Entries(), key, &Data::_key);
    // The pointer leads into this map's own entries, so a later merge may invalidate it.
    return found == _children.end() ? nullptr : &*found;
}

const Data& Data::At(std::string_view key) const
{
    const Data* entry = Find(key);
    if (!entry)
        Fail(fmt::format("\"{}\" is missing", key));
    return *entry;
}

void Data::Merge(const Data& other)
{
    // Nothing laid over a map leaves it as it is, having no entries to add; laid over a scalar or
    // list, it replaces it.
    if (!IsMap() || other.IsScalar() || other.IsList()) {
        *this = other;
        return;
    }
    for (const Data& entry : other._children)
        MergeEntry(entry);
}

void Data::MergeEntry(const Data& entry)
{
    // Lets a Nothing grow into a map with its first entry.
    _kind = Kind::Map;
    // Equal keys merge in depth: {a: {x: 1, y: 2}} with {a: {y: 3}} gives {a: {x: 1, y: 3}}.
    const auto own = std::ranges::find(_children, entry._key, &Data::_key);
    if (own == _children.end())
        _children.push_back(entry);
    else
        own->Merge(entry);
}

std::string Data::Where() const
{
    return fmt::format("{}:{}", _file ? *_file : "(no file)", _line);
}

void Data::Fail(std::string_view message) const
{
    throw ContentError(fmt::format("{}: {}", Where(), message));
}
