#include "engine/render/Picture.h"

#include "engine/base/Log.h"

#include <SDL_image.h>
#include <png.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

constexpr std::uintmax_t MAX_FILE_BYTES = 64 << 20;
// Room for headers, and for a picture of noise that grows when it is encoded.
constexpr std::size_t ENCODED_BYTES_PER_PIXEL = 5;
constexpr std::size_t ENCODED_HEADER_BYTES = 1 << 16;
// A damaged header may claim any size; nothing the game reads or writes comes near this.
constexpr png_uint_32 MAX_SIDE = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// SDL keeps an error text for each thread, and frees it by itself only on threads that it started.
struct ErrorTextOwner {
    ~ErrorTextOwner() { SDL_TLSCleanup(); }
};

// The library would do this by itself, but not safely from several threads.
void StartCodecs()
{
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// A surface over the picture's own pixels.
Surface ViewOf(const Picture& picture)
{
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.Pixels()), picture.Width(), picture.Height(),
                                               32, picture.Width() * static_cast<int>(sizeof(Pixel)),
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

std::string ReadBytes(const std::string& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > MAX_FILE_BYTES)
        return {};
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    return stream.read(bytes.data(), static_cast<std::streamsize>(size)) ? bytes : std::string();
}

// The decoder would fill the missing part with grey and call it a success.
bool IsCutOffJpeg(std::string_view bytes)
{
    return bytes.starts_with("\xFF\xD8") && bytes.rfind("\xFF\xD9") == std::string_view::npos;
}

// Nothing when the whole file is written, and otherwise what the system said.
std::string WriteWhole(const std::string& file, std::string_view bytes)
{
    const std::string temporary = file + ".part";
    std::ofstream stream(temporary, std::ios::binary);
    stream << bytes;
    stream.close();

    // A stream keeps no reason of its own, but the call that failed left one in errno.
    std::string failure = stream ? "" : std::strerror(errno);
    std::error_code error;
    if (failure.empty()) {
        std::filesystem::rename(temporary, file, error);
        if (!error)
            return {};
        failure = error.message();
    }
    std::filesystem::remove(temporary, error);
    return failure;
}

// Encodes in memory first, because the encoders do not report a failed write.
template <typename Encode>
bool Save(const Picture& picture, const std::string& file, Encode encode)
{
    StartCodecs();
    std::string bytes(ENCODED_BYTES_PER_PIXEL * picture.Width() * picture.Height() + ENCODED_HEADER_BYTES, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const std::string failure = picture.IsEmpty() || encode(ViewOf(picture).get(), stream.get()) != 0
                                    ? "it cannot be encoded"
                                    : WriteWhole(file, std::string_view(bytes).substr(0, SDL_RWtell(stream.get())));
    if (!failure.empty())
        Log::Warning("Could not write the picture {}: {}", file, failure);
    return failure.empty();
}

// Straight into the picture's own pixels: a decoder's picture beside it would double what a page costs while it loads.
std::optional<Picture> DecodePng(std::string_view bytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return std::nullopt;
    if (image.width > MAX_SIDE || image.height > MAX_SIDE) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, picture.Pixels(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

} // namespace

std::optional<Picture> Picture::Load(const std::string& file)
{
    std::string failure;
    std::optional<Picture> picture = Load(file, failure);
    if (!picture)
        Log::Warning("{}", failure);
    return picture;
}

std::optional<Picture> Picture::Load(const std::string& file, std::string& failure)
{
    const auto fail = [&](std::string_view reason) {
        failure = fmt::format("Could not read the picture {}: {}", file, reason);
        return std::nullopt;
    };

    const std::string bytes = ReadBytes(file);
    if (bytes.empty())
        return fail("it is missing or empty");
    if (IsCutOffJpeg(bytes))
        return fail("it is cut short");

    if (bytes.starts_with("\x89PNG")) {
        std::optional<Picture> picture = DecodePng(bytes);
        return picture ? picture : fail("it is damaged");
    }

    StartCodecs();
    thread_local const ErrorTextOwner errorText;
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const Surface decoded(IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface);
    if (!decoded)
        return fail("it is damaged");

    Picture picture(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, ViewOf(picture).get(), nullptr) != 0)
        return fail(SDL_GetError());
    return picture;
}

bool Picture::SavePng(const std::string& file) const
{
    return Save(*this, file, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

bool Picture::SaveJpeg(const std::string& file, int quality, Color backdrop) const
{
    Picture flat = *this;
    const Pixel behind = Pixel::From(backdrop);
    for (Pixel& pixel : flat._pixels) {
        const auto over = [&](int top, int bottom) {
            return static_cast<std::uint8_t>((top * pixel.a + bottom * (255 - pixel.a) + 127) / 255);
        };
        pixel = {over(pixel.r, behind.r), over(pixel.g, behind.g), over(pixel.b, behind.b), 255};
    }
    return Save(flat, file,
                [&](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}
