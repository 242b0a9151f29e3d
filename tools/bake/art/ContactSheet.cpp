/*
 * Lays out the sprites of several baked files on one PNG, in a grid of square cells with labels
 * below. Pixels are cut from the baked pages and put back in place using the index entries alone,
 * so the sheet shows mistakes in those entries as well. WriteContactSheet sizes the grid and loads
 * the pages, DrawCell scales one sprite into its cell, and the helpers below it work in that
 * sprite's design units.
 */
#include "bake/art/ContactSheet.h"

#include "bake/art/Bitmap.h"
#include "bake/art/Geometry.h"

#include <cairo.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace bake {

namespace {

using nlohmann::json;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr int SHEET_WIDTH = 1500;
constexpr int MAX_COLUMNS = 10;
// Leaves room for two lines of text, whose baselines lie 10 and 25 below the cell.
constexpr int LABEL_HEIGHT = 34;
constexpr int MARGIN = 6;
constexpr double LARGEST_ZOOM = 1.5;

// A line of text centred on x, made smaller if it is wider than `room`.
void Label(cairo_t* cairo, const std::string& text, Point place, double size, double room)
{
    cairo_text_extents_t extents;
    cairo_set_font_size(cairo, size);
    cairo_text_extents(cairo, text.c_str(), &extents);
    // The width is measured at full size, so the shrink also applies to the centring below. The
    // lower bound of 1 keeps empty text from dividing by zero.
    const double shrink = std::min(1.0, room / std::max(1.0, extents.x_advance));
    cairo_set_font_size(cairo, size * shrink);
    cairo_move_to(cairo, place.x - extents.x_advance * shrink / 2, place.y);
    cairo_show_text(cairo, text.c_str());
}

void DrawPixels(cairo_t* cairo, cairo_surface_t* page, const json& sprite)
{
    const std::vector<double> rect = sprite["rect"], trim = sprite["trim"];
    // A surface of just this rectangle keeps neighbours on the page out of the painting.
    const Surface part(cairo_surface_create_for_rectangle(page, rect[0], rect[1], rect[2], rect[3]),
                       cairo_surface_destroy);
    cairo_save(cairo);
    // The offset is in design units, so it has to come before the scale from page pixels: a
    // rectangle 200 pixels wide over a trim of 100 units is drawn at 0.5.
    cairo_translate(cairo, trim[0], trim[1]);
    cairo_scale(cairo, trim[2] / rect[2], trim[3] / rect[3]);
    cairo_set_source_surface(cairo, part.get(), 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

// The pivot as a cross, and any collider outline.
void DrawGuides(cairo_t* cairo, const json& sprite, Point size, double zoom)
{
    // The stored pivot counts from the bottom and cairo from the top. In an 80 by 80 sprite, 0.25
    // and 0.75 land at 20, 20.
    const Point pivot = size * Point{sprite["pivot"][0], 1 - sprite["pivot"][1].get<double>()};
    // Dividing by the zoom gives the arms the same length on the sheet for every sprite, and the
    // line width below is treated likewise.
    for (const Point arm : {Point{4 / zoom, 0}, Point{0, 4 / zoom}}) {
        cairo_move_to(cairo, pivot.x - arm.x, pivot.y - arm.y);
        cairo_line_to(cairo, pivot.x + arm.x, pivot.y + arm.y);
    }
    // Only traced sprites have an outline. Its corners are relative to the pivot with y up, so y
    // is subtracted.
    for (const json& polygon : sprite.value("outline", json::array())) {
        // Without this the first corner would be joined to the cross or to the polygon before.
        cairo_new_sub_path(cairo);
        for (const json& corner : polygon)
            cairo_line_to(cairo, pivot.x + corner[0].get<double>(), pivot.y - corner[1].get<double>());
        cairo_close_path(cairo);
    }
    cairo_set_source_rgba(cairo, 0, 0.3, 1, 0.7);
    cairo_set_line_width(cairo, 1 / zoom);
    cairo_stroke(cairo);
}

void DrawCell(cairo_t* cairo, cairo_surface_t* page, const json& sprite, Point corner, double side)
{
    const Point size{sprite["size"][0], sprite["size"][1]};
    const double room = side - 2 * MARGIN;
    // A 300 by 150 sprite in a cell of 150 has 138 to fill and gets 138 / 300 = 0.46. Small
    // sprites stop at LARGEST_ZOOM.
    const double zoom = std::min({LARGEST_ZOOM, room / size.x, room / size.y});
    cairo_save(cairo);
    cairo_translate(cairo, corner.x + (side - size.x * zoom) / 2, corner.y + (side - size.y * zoom) / 2);
    cairo_scale(cairo, zoom, zoom);
    // The backing covers the full size, so what was trimmed away can be seen as empty space.
    cairo_set_source_rgb(cairo, 0.86, 0.82, 0.82);
    cairo_rectangle(cairo, 0, 0, size.x, size.y);
    cairo_fill(cairo);
    DrawPixels(cairo, page, sprite);
    DrawGuides(cairo, sprite, size, zoom);
    // The labels are placed in sheet pixels, so the sprite's scale has to be undone first.
    cairo_restore(cairo);

    cairo_set_source_rgb(cairo, 0.2, 0.12, 0.12);
    Label(cairo, sprite["name"], corner + Point{side / 2, side + 10}, 15, room);
    Label(cairo, fmt::format("{:g} x {:g}", size.x, size.y), corner + Point{side / 2, side + 25}, 12, room);
}

} // namespace

void WriteContactSheet(const std::vector<const json*>& bakedFiles, const std::filesystem::path& bakedFolder,
                       const std::filesystem::path& sheet)
{
    int count = 0;
    for (const json* file : bakedFiles)
        count += static_cast<int>(file->at("sprites").size());
    // With no sprites, no file is written.
    if (count == 0)
        return;
    // Ten sprites give ceil(sqrt(14)) = 4 columns of 375 and three rows, so the sheet is 3 * (375
    // + 34) = 1227 high.
    const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 1.4))), 2, MAX_COLUMNS);
    const int side = SHEET_WIDTH / columns;
    const int height = (count + columns - 1) / columns * (side + LABEL_HEIGHT);

    // Declared before the surface and the context that draw into it, so it is destroyed after
    // them.
    std::vector<uint32_t> argb(static_cast<size_t>(SHEET_WIDTH) * height, 0xFFE9E3E1);
    const Surface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                              CAIRO_FORMAT_ARGB32, SHEET_WIDTH, height,
                                                              SHEET_WIDTH * 4),
                          cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    cairo_select_font_face(cairo.get(), "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);

    int cell = 0;
    for (const json* file : bakedFiles) {
        // A sprite's page number counts within its own file, so the pages are loaded afresh for
        // each one, while `cell` runs on across files.
        std::vector<Surface> pages;
        for (const json& page : file->at("pages"))
            pages.emplace_back(
                cairo_image_surface_create_from_png((bakedFolder / page["file"].get<std::string>()).c_str()),
                cairo_surface_destroy);
        for (const json& sprite : file->at("sprites")) {
            const int row = cell / columns, column = cell % columns;
            DrawCell(cairo.get(), pages.at(sprite["page"]).get(), sprite,
                     Point{1.0 * column * side, 1.0 * row * (side + LABEL_HEIGHT)}, side);
            ++cell;
        }
    }
    // Cairo may hold back drawing, so it has to finish before the memory is read directly.
    cairo_surface_flush(surface.get());
    Bitmap::FromPremultiplied(argb.data(), SHEET_WIDTH, height).Save(sheet);
}

} // namespace bake
