/*
 * Keeps pictures on the graphics card only while they are in use, and counts the memory they take.
 * A stale texture goes through `StartDecoding`, which runs `Prepare` on another thread, then
 * `UploadDecoded`, which waits and hands the levels to `Upload`; only then is it ready for `Bind`.
 * `Edit` and `LeaveCard` make it stale again. GL calls and the shared list and counters stay on
 * the calling thread, while the decoding thread only reads the texture.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/Rects.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include <algorithm>
#include <chrono>

namespace {

// Every texture takes back what it added and takes itself off the list, so nothing carries over from one run to the
// next.
std::size_t totalBytes = 0;
std::vector<const Texture*> textures;
Texture::Uploads uploaded;
int frame = 0;
bool drawingPhoto = false;

constexpr int FRAMES_KEPT_UNDRAWN = 600;
// Far enough back that a texture the screen has not shown leaves at the next `EndFrame`, yet near
// enough that `frame - NEVER` fits an int.
constexpr int NEVER = -1'000'000'000;

// Of premultiplied pixels. The software driver takes many times as long over the same.
Picture Halved(const Picture& picture)
{
    // An odd last row or column is dropped: a width of 5 gives 2.
    Picture half(picture.Width() / 2, picture.Height() / 2);
    for (int y = 0; y < half.Height(); ++y) {
        const Pixel* top = &picture.At(0, 2 * y);
        const Pixel* bottom = &picture.At(0, 2 * y + 1);
        for (int x = 0; x < half.Width(); ++x, top += 2, bottom += 2) {
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                // The + 2 rounds to the nearest: a sum of 7 gives 9 / 4 = 2 rather than 1.
                return static_cast<std::uint8_t>(
                    (top[0].*channel + top[1].*channel + bottom[0].*channel + bottom[1].*channel + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

Picture Cropped(const Picture& picture, const Rect& area)
{
    // `SentArea` gives whole pixels, so nothing is lost in turning them into ints.
    const glm::ivec2 min = area.min;
    const glm::ivec2 size = area.Size();
    Picture part(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&picture.At(min.x, min.y + y), size.x, &part.At(0, y));
    return part;
}

} // namespace

Texture::Texture(Picture picture)
    : _picture(std::move(picture)), _width(_picture.Width()), _height(_picture.Height()), _shownInFrame(NEVER)
{
    totalBytes += Bytes();
    textures.push_back(this);
}

Texture::Texture(std::string file, int width, int height)
    : _file(std::move(file)), _width(width), _height(height), _shownInFrame(NEVER)
{
    textures.push_back(this);
}

Texture::~Texture()
{
    // Its decoding reads this texture, so it ends first.
    _decoding.reset();
    // This corrects the total for the card's share, so that `Bytes` below counts only the pixels
    // kept here.
    LeaveCard();
    totalBytes -= Bytes();
    std::erase(textures, this);
}

Picture& Texture::Edit()
{
    return Edit({Vec2(0), Size()});
}

Picture& Texture::Edit(const Rect& area)
{
    // Waits for a running decoding and drops its result, since it reads the pixels the caller is
    // about to change. The caller has to finish writing before decoding starts again. Areas gather
    // in `_changed` until an upload clears them.
    _decoding.reset();
    _stale = true;
    _changed = Rects::Around(_changed, Rects::Common(area, {Vec2(0), Size()}));
    return _picture;
}

std::size_t Texture::TotalBytes()
{
    return totalBytes;
}

Texture::Uploads Texture::Uploaded()
{
    return uploaded;
}

void Texture::EndFrame()
{
    ++frame;
    // With 600 frames kept, a texture last shown in frame 100 leaves in frame 701.
    for (const Texture* texture : textures)
        if (frame - texture->_shownInFrame > FRAMES_KEPT_UNDRAWN)
            texture->LeaveCard();
}

void Texture::SetDrawingPhoto(bool photo)
{
    drawingPhoto = photo;
}

int Texture::LastLevel() const
{
    int level = 0;
    // Stops while the shorter side still has a pixel: a side of 40 reaches level 3, a side of 3
    // only level 1, where it is 1 pixel.
    while (level < MAX_LEVEL && std::min(_width, _height) >> level > 1)
        ++level;
    return level;
}

std::vector<Picture> Texture::Prepare(std::string& failure) const
{
    // `Upload` works out this area again, so nothing that it depends on may change between the
    // two.
    const Rect sent = SentArea();
    std::optional<Picture> picture;
    if (!_file.empty())
        picture = Picture::Load(_file, failure);
    else
        picture = sent.Size() == Size() ? _picture : Cropped(_picture, sent);
    if (picture && picture->Size() != sent.Size()) {
        failure = "The picture " + _file + " is not of the size that its sprites expect";
        picture.reset();
    }

    // A part that starts on a pixel of the last level halves into the same pixels as the whole does there.
    std::vector<Picture> levels;
    // After a failure a clear picture of the full size stands in, so the upload goes through and
    // the file is not tried again at each draw.
    levels.push_back(picture ? std::move(*picture) : Picture(_width, _height));
    // Comes before the halving, so that the colour of clear pixels does not bleed into the smaller
    // levels.
    levels.back().Premultiply();
    for (int level = 0; level < LastLevel(); ++level)
        levels.push_back(Halved(levels.back()));
    return levels;
}

void Texture::Upload(const std::vector<Picture>& levels) const
{
    // Taken before the handle exists. Afterwards a changed area could give its own corner,
    // although the levels hold the whole picture.
    const glm::ivec2 corner = SentArea().min;
    if (!_handle) {
        // `Bytes` depends on the handle, so the old amount is taken off before it changes and the
        // new one added after.
        totalBytes -= Bytes();
        glGenTextures(1, &_handle);
        totalBytes += Bytes();
        glBindTexture(GL_TEXTURE_2D, _handle);
        glTexStorage2D(GL_TEXTURE_2D, LastLevel() + 1, GL_RGBA8, _width, _height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, _handle);
    for (int level = 0; const Picture& picture : levels) {
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, picture.Width(), picture.Height(),
                        GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels());
        ++level;
    }
    _stale = false;
    uploaded.count += 1;
    for (const Picture& picture : levels)
        uploaded.bytes += sizeof(Pixel) * picture.Width() * picture.Height();
    _changed = Rect();
}

void Texture::StartDecoding() const
{
    if (!_stale || _decoding)
        return;
    _decoding = std::make_unique<Decoding>();
    // The thread writes to `failure` by reference. It is on the heap, so it stays in place when
    // `_decoding` is moved, and it is read only after `get`.
    _decoding->levels = std::async(std::launch::async, &Texture::Prepare, this, std::ref(_decoding->failure));
}

bool Texture::IsDecoded() const
{
    return _decoding && _decoding->levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::UploadDecoded() const
{
    StartDecoding();
    if (!_decoding)
        return;
    // Taken out of the member first, so that the texture no longer counts as decoding and a later
    // edit can start afresh.
    const std::unique_ptr<Decoding> decoding = std::move(_decoding);
    Upload(decoding->levels.get());
    if (!decoding->failure.empty())
        Log::Error("{}", decoding->failure);
}

void Texture::Expect() const
{
    _shownInFrame = frame;
    // A picture of its own may be edited before the next frame, so only pages are read ahead.
    if (!_file.empty())
        StartDecoding();
}

void Texture::UploadOneExpected()
{
    // The first in the list that is ready, without waiting for any; at most one goes up for each
    // call.
    const auto decoded = std::ranges::find_if(textures, [](const Texture* texture) { return texture->IsDecoded(); });
    if (decoded != textures.end())
        (*decoded)->UploadDecoded();
}

void Texture::Bind(int level, bool filtered) const
{
    if (!drawingPhoto)
        _shownInFrame = frame;
    glBindTexture(GL_TEXTURE_2D, _handle);
    const bool every = level == EVERY_LEVEL;
    // These settings belong to the texture, not the unit, so a second bind of the same one
    // overrides the first. With one level, it becomes the base and a filter without mipmaps reads
    // nothing else.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, every ? 0 : level);
    const GLint within = filtered ? GL_LINEAR : GL_NEAREST;
    const GLint across = filtered ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, every ? across : within);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
}

Rect Texture::SentArea() const
{
    const Rect whole{Vec2(0), Size()};
    // A page read from its file is always sent whole; testing that first keeps a decoding thread from reading the
    // handle, which the main thread may change.
    if (!_file.empty() || !_handle || Rects::IsEmpty(_changed))
        return whole;
    // For a last level of 3 the step is 8: a change from (13, 5) to (20, 9) grows to (8, 0) to
    // (24, 16), whose corner is whole at each level: (4, 0), (2, 0), (1, 0).
    const float step = static_cast<float>(1 << LastLevel());
    return Rects::Common({glm::floor(_changed.min / step) * step, glm::ceil(_changed.max / step) * step}, whole);
}

std::size_t Texture::Bytes() const
{
    return (_picture.IsEmpty() ? 0 : sizeof(Pixel) * _width * _height) + CardBytes();
}

std::size_t Texture::CardBytes() const
{
    // The levels add up to 1 + 1/4 + 1/16 + 1/64 of the picture, just under 4/3.
    return _handle ? sizeof(Pixel) * _width * _height * 4 / 3 : 0;
}

void Texture::LeaveCard() const
{
    if (!_handle)
        return;
    totalBytes -= Bytes();
    glDeleteTextures(1, &_handle);
    _handle = 0;
    // With the handle gone, the next upload sends the whole picture, whatever `_changed` holds.
    _stale = true;
    totalBytes += Bytes();
}
