#pragma once

#include "engine/content/Content.h"
#include "engine/render/Picture.h"

#include <future>

// A picture that can be drawn. It reaches the graphics card when it is first drawn, and leaves it with its last holder.
class Texture {
public:
    // Keeps its pixels, as captures, photos and glyph sheets need.
    explicit Texture(Picture picture);
    // An atlas page, whose file is not read before it is drawn.
    Texture(std::string file, int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }

    // Empty for an atlas page. What is changed through `Edit` shows at the next draw; the size must stay.
    const Picture& GetPicture() const { return _picture; }
    Picture& Edit();
    // Where only `area` changes, only it is sent to the card again.
    Picture& Edit(const Rect& area);

    // What all textures that have pixels, here or on the card, take together.
    static std::size_t TotalBytes();
    // For measuring: how many textures have reached the card so far, and the bytes of their levels.
    struct Uploads {
        int count = 0;
        std::size_t bytes = 0;
    };
    static Uploads Uploaded();

    // Once a frame. What the screen has not drawn for ten seconds leaves the card, and is read again when next drawn.
    // What only photos drew leaves at once, so that photos taken without showing gather no pages.
    static void EndFrame();
    // While set, what is drawn goes into a photo rather than onto the screen.
    static void SetDrawingPhoto(bool photo);

    // For the renderer. Level 0 is the picture, and each further level half the size of the one before.
    // `Prepare` may run on any thread; where the file is damaged it says so and gives clear levels.
    static constexpr int MAX_LEVEL = 3;
    int LastLevel() const;
    bool NeedsUpload() const { return _stale; }
    std::vector<Picture> Prepare(std::string& failure) const;
    void Upload(const std::vector<Picture>& levels) const;
    // Decoding runs on a thread of its own, and `UploadDecoded` waits for it, so that a page is never drawn unready.
    void StartDecoding() const;
    bool IsDecoded() const;
    void UploadDecoded() const;
    // For a page that the screen holds but that something covers: it stays on the card, or is read ahead of the
    // frame that shows it, and `UploadOneExpected` takes such pages to the card one a frame.
    void Expect() const;
    static void UploadOneExpected();
    // At EVERY_LEVEL the shader picks the level.
    static constexpr int EVERY_LEVEL = -1;
    void Bind(int level, bool filtered) const;

private:
    std::size_t Bytes() const;
    std::size_t CardBytes() const;
    void LeaveCard() const;
    // What the next upload sends: all of it, or the changed area grown to whole pixels of the last level.
    Rect SentArea() const;

    struct Decoding {
        std::string failure;
        std::future<std::vector<Picture>> levels;
    };

    std::string _file;
    Picture _picture;
    int _width;
    int _height;
    mutable unsigned _handle = 0;
    mutable bool _stale = true;
    mutable int _shownInFrame;
    mutable Rect _changed;
    mutable std::unique_ptr<Decoding> _decoding;
};
