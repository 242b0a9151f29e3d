#include "ui/flow/Photos.h"

#include "core/data/DataBaseManager.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "ui/flow/UIManager.h"

#include <filesystem>

namespace CoreUI {

namespace {

constexpr int PHOTO_SIZE = 1024;
constexpr int THUMBNAIL_SIZE = PHOTO_SIZE / 3;
static_assert(Photos::MAX_PHOTO_SIDE == 2 * PHOTO_SIZE && Photos::MAX_THUMBNAIL_SIDE == 2 * THUMBNAIL_SIZE);

// What the photo of a main play takes in on a 9:16 screen: from over the streamer's ears to the foot of the food.
constexpr float PHOTO_TOP = 7.1f;
constexpr float PHOTO_BOTTOM = -5.9f;
constexpr float MAIN_PLAY_OFFSET = 1;
constexpr float WALL_WIDTH = 14.4f;

// For a game without its save, made at the first photo and gone with the run.
struct PhotosApart {
    TemporaryFolder folder;
};

std::string PhotoFile(std::string_view folderName, std::string_view prefix, int id)
{
    const std::string& home =
        Prefs::HoldsTheSave() ? Device::Current().DataFolder() : PerRun<PhotosApart>().folder.Path();
    const std::string folder = fmt::format("{}/{}", home, folderName);
    // A folder that cannot be made shows up as the file's own failure.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::string file = fmt::format("{}/{}{}.jpg", folder, prefix, id);
    Log::Info("{}", file);
    return file;
}

// The streamer and the table are fitted to the screen, each in its own way, so the frame follows both.
void FrameThePost(Camera& camera)
{
    const float top = PHOTO_TOP / Ui().NarrowFit();
    const float bottom = std::max(PHOTO_BOTTOM / Ui().ScaleUiValue(), top - WALL_WIDTH);
    camera.halfHeight = (top - bottom) / 2;
    camera.GetNode().SetPosition({0, (top + bottom) / 2 - MAIN_PLAY_OFFSET});
}

int NextPost()
{
    return Db().channel.NumberPosts.Get() + 1;
}

} // namespace

void Photos::Capture(float shrink)
{
    exportTex = resultCam->Capture(PHOTO_SIZE, PHOTO_SIZE);
    exportShrink = shrink;
}

void Photos::CapturePlayerMukbang(Vec2 cameraOffset)
{
    FrameThePost(*screenShotCam);
    Ui().Start(WritePost(screenShotCam->Capture(PHOTO_SIZE, PHOTO_SIZE, cameraOffset), NextPost()));
}

Routine Photos::WritePost(Asset<Texture> photo, int id)
{
    // One file to a frame, to keep each frame short.
    co_await Wait::FrameEnd();
    photo->GetPicture().SaveJpeg(GetScreenshotPath(id));
    co_await Wait::FrameEnd();
    photo->GetPicture().Resized(THUMBNAIL_SIZE, THUMBNAIL_SIZE).SaveJpeg(GetThumbnailPath(id));
}

void Photos::SaveToArchives(Vec2 cameraOffset, Callback<bool> action)
{
    Ui().Start(WriteArchive(cameraOffset, std::move(action)));
}

Routine Photos::WriteArchive(Vec2 cameraOffset, Callback<bool> action)
{
    co_await Wait::FrameEnd();
    const Asset<Texture> photo = Ui().animationsCam->Capture(PHOTO_SIZE, PHOTO_SIZE, cameraOffset);
    const bool written = photo->GetPicture().SaveJpeg(GetThumbnailPath(NextPost()));
    if (written)
        co_await Wait::FrameEnd();
    action(written);
}

std::string Photos::GetScreenshotPath(int id)
{
    return PhotoFile(SCREENSHOT_FOLDER, "ss_", id);
}

std::string Photos::GetThumbnailPath(int id)
{
    return PhotoFile(THUMBNAIL_FOLDER, "screenshot_", id);
}

Asset<Sprite> Photos::LoadSpriteByPath(const std::string& path, int maxSide)
{
    return Sprite::FromFile(path, maxSide);
}

void Photos::LoadImageResources(Callback<Asset<Sprite>> show, std::string path, Action act)
{
    Ui().AfterFrameEnds(1, {this, [show = std::move(show), path = std::move(path), act = std::move(act)] {
                                if (const auto sprite = Content::Find<Sprite>(path))
                                    show(sprite);
                                act();
                            }});
}

void Photos::LoadImageStreamingAssets(Callback<Asset<Sprite>> show, const std::string& path, Action act)
{
    Ui().AfterFrameEnds(1, {this, [show = std::move(show), path, act = std::move(act)] {
                                if (const auto sprite = LoadSpriteByPath(GetFileLocationStreamingAssets(path))) {
                                    show(sprite);
                                    act();
                                }
                            }});
}

std::string Photos::GetFileLocationStreamingAssets(const std::string& path)
{
    return Content::FileName("streaming/" + path);
}

} // namespace CoreUI
