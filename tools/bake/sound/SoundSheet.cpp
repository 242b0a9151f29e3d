/*
 * Draws a grid of cells, one per WAV file, into a cairo picture and saves it as a PNG.
 * WriteSoundSheet sizes the picture and places the cells; DrawSound fills one cell from top to
 * bottom with label, waveform and spectrogram. For each pixel column it asks Spectrum for the band
 * strengths around that moment.
 */
#include "bake/sound/SoundSheet.h"

#include "bake/Files.h"
#include "bake/sound/Clip.h"
#include "bake/sound/Levelling.h"

#include <algorithm>
#include <array>
#include <cairo.h>
#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <numbers>

namespace bake::sound {
namespace {

constexpr int COLUMNS = 6;
constexpr int WIDTH = 300;
constexpr int MARGIN = 8;
constexpr int LABEL_HEIGHT = 20;
constexpr int WAVE_HEIGHT = 60;
constexpr int BANDS = 80;
// 20 + 60 + 80 + 8 = 168 pixels from one row of cells to the next.
constexpr int CELL_HEIGHT = LABEL_HEIGHT + WAVE_HEIGHT + BANDS + MARGIN;

constexpr size_t WINDOW = 512;
constexpr double LOWEST_HZ = 100;
constexpr double HIGHEST_HZ = 16000;
constexpr double RANGE_DB = 70;

// How strongly each band, from low to high, sounds around a frame: 0 to 1 over RANGE_DB (Goertzel's filter).
std::array<double, BANDS> Spectrum(const Clip& mono, size_t middle)
{
    std::array<double, BANDS> tuning{}, last{}, before{}, strength{};
    for (int band = 0; band < BANDS; ++band) {
        // Bands are spaced by equal ratios, as pitch is heard: band 0 is 100 Hz, band 79 is 16000
        // Hz, and each lies about 6.6% above the one before.
        const double hertz = LOWEST_HZ * std::pow(HIGHEST_HZ / LOWEST_HZ, band / (BANDS - 1.0));
        tuning[band] = 2 * std::cos(2 * std::numbers::pi * hertz / SAMPLE_RATE);
    }
    for (size_t i = 0; i < WINDOW; ++i) {
        // The sum is compared before anything is subtracted, because size_t would wrap below zero.
        // Frames beyond either end count as silence; skipping them is enough, since zero input
        // does not change the power the filter ends with.
        if (middle + i < WINDOW / 2 || middle + i - WINDOW / 2 >= mono.samples.size())
            continue;
        const double taper = 1 - std::cos(2 * std::numbers::pi * double(i) / WINDOW);
        // The taper averages 1, so with the factor 2 / WINDOW a full-scale sine on a band's
        // frequency comes out with a power of about 1.
        const double sample = mono.samples[middle + i - WINDOW / 2] * taper * 2 / WINDOW;
        for (int band = 0; band < BANDS; ++band) {
            const double next = sample + tuning[band] * last[band] - before[band];
            before[band] = last[band];
            last[band] = next;
        }
    }
    for (int band = 0; band < BANDS; ++band) {
        const double power = last[band] * (last[band] - tuning[band] * before[band]) + before[band] * before[band];
        // Power 1 gives 1, -35 dB gives 0.5, and -70 dB or less gives 0. The floor of 1e-12 keeps
        // the logarithm finite in silence.
        strength[band] = std::clamp(1 + 10 * std::log10(std::max(power, 1e-12)) / RANGE_DB, 0.0, 1.0);
    }
    return strength;
}

void DrawSound(cairo_t* canvas, const std::string& name, const Clip& clip, int left, int top)
{
    const Clip mono = clip.Mono();
    const std::string label = fmt::format("{}  {:.2f} s  peak {:.0f}  loud {:.0f}", name, clip.Seconds(),
                                          20 * std::log10(clip.Peak()), EffectLoudness(mono));
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_move_to(canvas, left, top + LABEL_HEIGHT - 4);
    cairo_show_text(canvas, label.c_str());

    for (int x = 0; x < WIDTH; ++x) {
        // Each slice ends where the next begins, so no frame is left out: 44100 frames make 300
        // columns of 147.
        const size_t first = mono.Frames() * x / WIDTH;
        const size_t end = mono.Frames() * (x + 1) / WIDTH;
        const double height = Clip{{mono.samples.begin() + first, mono.samples.begin() + end}}.Peak() * WAVE_HEIGHT;
        cairo_set_source_rgb(canvas, 0.4, 0.85, 0.65);
        // The bar is centred in its band: a peak of 0.5 is 30 pixels high with 15 free above and
        // below.
        cairo_rectangle(canvas, left + x, top + LABEL_HEIGHT + (WAVE_HEIGHT - height) / 2, 1, height);
        cairo_fill(canvas);

        // Starts just below the cell's last spectrum row and steps up before each pixel, which
        // puts low bands at the bottom.
        int y = top + LABEL_HEIGHT + WAVE_HEIGHT + BANDS;
        for (double strength : Spectrum(mono, first)) {
            // Runs from dark blue through red to yellow; cairo cuts components above 1 down to 1.
            cairo_set_source_rgb(canvas, strength * 1.6, strength * strength * 1.3, 0.25);
            cairo_rectangle(canvas, left + x, --y, 1, 1);
            cairo_fill(canvas);
        }
    }
}

} // namespace

void WriteSoundSheet(const std::vector<std::filesystem::path>& sounds, const std::filesystem::path& sheet)
{
    // Rounds up, so 7 sounds take 2 rows.
    const int rows = (int(sounds.size()) + COLUMNS - 1) / COLUMNS;
    // The extra pixel of height keeps the picture from having no rows when there are no sounds.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, COLUMNS * (WIDTH + MARGIN) + MARGIN, rows * CELL_HEIGHT + 1),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(picture.get()), cairo_destroy);
    cairo_set_font_size(canvas.get(), 13);

    for (int i = 0; i < int(sounds.size()); ++i)
        DrawSound(canvas.get(), sounds[i].stem(), Clip::FromWav(ReadFile(sounds[i])),
                  MARGIN + i % COLUMNS * (WIDTH + MARGIN), i / COLUMNS * CELL_HEIGHT);

    std::filesystem::create_directories(sheet.parent_path());
    // Cairo reports faults by status and does not throw; a picture that could not be created also
    // shows up here.
    if (cairo_surface_write_to_png(picture.get(), sheet.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + sheet.string());
}

} // namespace bake::sound
