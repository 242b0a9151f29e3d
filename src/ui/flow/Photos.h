#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Routine.h"

class Camera;
class Sprite;
class Texture;

namespace CoreUI {

// The two pictures that the game takes of itself: the finished dish, and the photo for the next post.
// A photo that cannot be written or read costs a warning, never the play.
class Photos : public Object {
public:
    Ref<Camera> resultCam;
    Ref<Camera> screenShotCam;

    // The dish, on a clear background, and how many times smaller than on a 9:16 screen it was posed for that.
    Asset<Texture> exportTex;
    float exportShrink = 1;
    void Capture(float shrink);

    // Written as the photo and the thumbnail of the post that the next result screen makes.
    void CapturePlayerMukbang(Vec2 cameraOffset);
    // The same through the world's camera, as a full-size thumbnail only. It reports whether that was written.
    void SaveToArchives(Vec2 cameraOffset, Callback<bool> action);

    // In the data folder, and set aside with a damaged save.
    static constexpr const char* SCREENSHOT_FOLDER = "Screenshots";
    static constexpr const char* THUMBNAIL_FOLDER = "Thumbnails";

    // Both make the folder if it is missing. A game that could not read the save beside it keeps its photos apart,
    // so that they never take the place of that save's.
    static std::string GetScreenshotPath(int id);
    static std::string GetThumbnailPath(int id);
    // A file that claims more is damaged: the game writes none larger than half of these. A collection's worth of
    // thumbnails that claim the photo's size would hold up the screen for a second and take hundreds of megabytes.
    static constexpr int MAX_PHOTO_SIDE = 2048;
    static constexpr int MAX_THUMBNAIL_SIDE = 682;
    // Nothing for a missing or damaged file, or one far larger than any photo, or thumbnail, of the game.
    static Asset<Sprite> LoadSpriteByPath(const std::string& path, int maxSide = MAX_PHOTO_SIDE);

    // A frame later, shows a sprite, or a loose picture from the content's "streaming" folder.
    // The first runs `act` in any case, the second only when the picture loaded.
    void LoadImageResources(Callback<Asset<Sprite>> show, std::string path, Action act);
    void LoadImageStreamingAssets(Callback<Asset<Sprite>> show, const std::string& path, Action act);
    static std::string GetFileLocationStreamingAssets(const std::string& path);

private:
    static Routine WritePost(Asset<Texture> photo, int id);
    static Routine WriteArchive(Vec2 cameraOffset, Callback<bool> action);
};

} // namespace CoreUI
