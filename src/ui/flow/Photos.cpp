#include "ui/flow/Photos.h"

#include "core/data/DataBaseManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "ui/flow/UIManager.h"

#include <filesystem>

namespace CoreUI {

namespace {

constexpr int PHOTO_SIZE = 1024;
constexpr int THUMBNAIL_SIZE = PHOTO_SIZE / 3;

std::string PhotoFile(std::string_view folderName, std::string_view prefix, int id)
{
    const std::string folder = fmt::format("{}/{}", Device::Current().DataFolder(), folderName);
    // A folder that cannot be made shows up as the file's own failure.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::string file = fmt::format("{}/{}{}.jpg", folder, prefix, id);
    Log::Info("{}", file);
    return file;
}

int NextPost()
{
    return Db().channel.NumberPosts.Get() + 1;
}

} // namespace

void Photos::Capture()
{
    exportTex = resultCam->Capture(PHOTO_SIZE, PHOTO_SIZE);
}

void Photos::CapturePlayerMukbang(Vec2 cameraOffset)
{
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
    return PhotoFile("Screenshots", "ss_", id);
}

std::string Photos::GetThumbnailPath(int id)
{
    return PhotoFile("Thumbnails", "screenshot_", id);
}

Asset<Sprite> Photos::LoadSpriteByPath(const std::string& path)
{
    return Sprite::FromFile(path);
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
