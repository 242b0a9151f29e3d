#include "engine/render/Picture.h"

#include "engine/base/Log.h"
#include "engine/platform/PlainFile.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

constexpr std::uintmax_t MAX_FILE_BYTES = 64 << 20;
// Room for headers, and for a picture of noise that grows when it is encoded.
constexpr std::size_t ENCODED_BYTES_PER_PIXEL = 5;
constexpr std::size_t ENCODED_HEADER_BYTES = 1 << 16;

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

// The width and height in a JPEG's frame header, or nothing when no frame header comes before the picture data.
std::optional<glm::ivec2> JpegSize(std::string_view bytes)
{
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    const auto pair = [&](std::size_t at) { return byte(at) << 8 | byte(at + 1); };
    if (!bytes.starts_with("\xFF\xD8"))
        return std::nullopt;
    for (std::size_t at = 2; at + 4 <= bytes.size();) {
        const std::uint8_t marker = byte(at + 1);
        if (byte(at) != 0xFF)
            return std::nullopt;
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame)
            return at + 9 <= bytes.size() ? std::optional(glm::ivec2(pair(at + 7), pair(at + 5))) : std::nullopt;
        if (marker == 0xDA || marker == 0xD9 || pair(at + 2) < 2)
            return std::nullopt;
        at += 2 + pair(at + 2);
    }
    return std::nullopt;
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
    std::string failure;
    if (const PlainFile stream(temporary, O_WRONLY | O_CREAT | O_TRUNC, failure); stream)
        failure = stream.WriteAll(bytes);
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
// The image has read its header, and frees itself.
std::optional<Picture> DecodePng(png_image& image)
{
    image.format = PNG_FORMAT_RGBA;
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, picture.Pixels(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

// Nothing for a damaged file.
std::optional<Picture> DecodeJpeg(std::string_view bytes, std::string& reason)
{
    StartCodecs();
    thread_local const ErrorTextOwner errorText;
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const Surface decoded(IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface);
    if (!decoded)
        return std::nullopt;

    Picture picture(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, ViewOf(picture).get(), nullptr) != 0) {
        reason = SDL_GetError();
        return std::nullopt;
    }
    return picture;
}

} // namespace

std::optional<Picture> Picture::Load(const std::string& file, int maxSide)
{
    std::string failure;
    std::optional<Picture> picture = Load(file, failure, maxSide);
    if (!picture)
        Log::Warning("{}", failure);
    return picture;
}

std::optional<Picture> Picture::Load(const std::string& file, std::string& failure, int maxSide)
{
    const auto fail = [&](std::string_view reason) {
        failure = fmt::format("Could not read the picture {}: {}", file, reason);
        return std::nullopt;
    };

    std::string reason;
    // Nor can a file be longer than the largest picture it may hold would encode to; reading one costs a hitch.
    const std::uintmax_t maxBytes =
        std::min<std::uintmax_t>(MAX_FILE_BYTES, ENCODED_BYTES_PER_PIXEL * maxSide * maxSide + ENCODED_HEADER_BYTES);
    const std::string bytes = PlainFile::Read(file, maxBytes, reason).value_or("");
    if (reason == PlainFile::NOT_PLAIN || reason == PlainFile::TOO_LARGE)
        return fail(reason);
    if (bytes.empty())
        return fail("it is missing or empty");
    if (IsCutOffJpeg(bytes))
        return fail("it is cut short");

    // Whatever a header claims is checked before anything is decoded, since the decoder makes room for all of it.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const bool isPng = bytes.starts_with("\x89PNG");
    if (isPng && !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return fail("it is damaged");
    const std::optional<glm::ivec2> size = isPng ? glm::ivec2(image.width, image.height) : JpegSize(bytes);
    if (!size || size->x <= 0 || size->y <= 0 || size->x > maxSide || size->y > maxSide) {
        png_image_free(&image);
        return size ? fail(fmt::format("it claims {} by {} pixels", size->x, size->y)) : fail("it is damaged");
    }

    // Running out of memory costs this picture, not the frames that would try it again.
    std::optional<Picture> picture;
    try {
        reason = "it is damaged";
        picture = isPng ? DecodePng(image) : DecodeJpeg(bytes, reason);
    } catch (const std::bad_alloc&) {
        png_image_free(&image);
        reason = "there is not enough memory to decode it";
    } catch (const std::exception& failure) {
        png_image_free(&image);
        reason = failure.what();
    }
    return picture ? picture : fail(reason);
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
