/*
 * Reads an art file into a tree of elements with GLib's markup parser. ParseXml feeds the text in
 * chunks, and the callbacks keep the elements still open on a stack in Builder: OnStart pushes
 * one, OnText adds to the top one and OnEnd moves it into its parent. Callbacks report trouble
 * through GError, which ParseXml turns into an exception once the parser is freed.
 */
#include "bake/art/Xml.h"

#include <algorithm>
#include <fmt/core.h>
#include <glib.h>

namespace bake {

namespace {

constexpr size_t MAX_NESTING = 64;

struct Builder {
    std::string file;
    int line = 1;
    int tagLine = 1;
    // Starts with a placeholder below the root, so the root has a parent to be moved into.
    std::vector<Element> open = std::vector<Element>(1);
};

void OnStart(GMarkupParseContext*, const char* tag, const char** names, const char** values, void* data, GError** error)
{
    auto& builder = *static_cast<Builder*>(data);
    // The placeholder counts, so 64 nested elements pass and the 65th is refused.
    if (builder.open.size() > MAX_NESTING) {
        g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "elements are nested too deeply");
        return;
    }
    Element element{.tag = tag, .file = builder.file, .line = builder.tagLine};
    for (; *names; ++names, ++values) {
        // Find returns the first match, so a second value would go unnoticed.
        if (element.Find(*names)) {
            g_set_error(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, "%s is given twice", *names);
            return;
        }
        element.attributes.emplace_back(*names, *values);
    }
    builder.open.push_back(std::move(element));
}

void OnEnd(GMarkupParseContext*, const char*, void* data, GError**)
{
    auto& open = static_cast<Builder*>(data)->open;
    open[open.size() - 2].children.push_back(std::move(open.back()));
    open.pop_back();
}

void OnText(GMarkupParseContext*, const char* text, gsize length, void* data, GError**)
{
    // Each run is trimmed before it is joined on, so "a <b/> c" leaves "ac".
    static_cast<Builder*>(data)->open.back().text += Trim({text, length});
}

} // namespace

// The pointer leads into this element's own attributes and is null when there is no such
// attribute.
const std::string* Element::Find(std::string_view attribute) const
{
    for (const auto& [name, value] : attributes)
        if (name == attribute)
            return &value;
    return nullptr;
}

std::string Element::Where() const
{
    return fmt::format("{}:{}", file, line);
}

Element ParseXml(std::string_view text, const std::string& file)
{
    static const GMarkupParser PARSER = {OnStart, OnEnd, OnText, nullptr, nullptr};
    Builder builder{file};
    GMarkupParseContext* context = g_markup_parse_context_new(&PARSER, GMarkupParseFlags{}, &builder, nullptr);
    GError* error = nullptr;

    // Fed a tag at a time, because the parser only knows the line on which a tag ends.
    while (!text.empty() && !error) {
        const std::string_view chunk = text.substr(0, text.find('<', 1));
        builder.tagLine = builder.line;
        g_markup_parse_context_parse(context, chunk.data(), static_cast<gssize>(chunk.size()), &error);
        builder.line += static_cast<int>(std::ranges::count(chunk, '\n'));
        text.remove_prefix(chunk.size());
    }
    // Finds elements left open at the end; GLib must not be handed an error that is already set.
    if (!error)
        g_markup_parse_context_end_parse(context, &error);
    g_markup_parse_context_free(context);

    if (error) {
        const std::string message = fmt::format("{}:{}: bad XML: {}", file, builder.tagLine, error->message);
        g_error_free(error);
        throw std::runtime_error(message);
    }
    std::vector<Element>& roots = builder.open.front().children;
    if (roots.size() != 1 || roots.front().tag != "svg")
        throw std::runtime_error(file + ":1: an art file holds one <svg> element");
    return std::move(roots.front());
}

} // namespace bake
