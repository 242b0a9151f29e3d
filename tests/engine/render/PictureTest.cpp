/*
 * Resizes pictures, saves them as PNG and JPEG, and loads them back as pictures or sprites,
 * including files that are cut short, made up or not files at all. The tests build their input
 * from one half-red picture and a few bytes written by hand. A load or save that is refused must
 * give an empty or false result and exactly one warning that names the file, and the log watch
 * counts those.
 */
#include "engine/render/RenderTest.h"
#include "engine/render/Sprite.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

namespace {

using PictureTest = RenderTest;

std::string Bytes(const std::string& file)
{
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// Red above, clear below.
Picture HalfRed(int side)
{
    Picture picture(side, side);
    // The pixels are stored row by row from the top, so the first half of them is the upper half.
    // The rest stay as a new picture has them.
    std::fill_n(picture.Pixels(), side * side / 2, RED);
    return picture;
}

// The start of a PNG whose header is whole and claims `side` by `side` pixels.
std::string PngClaiming(std::uint32_t side)
{
    const auto crc = [](std::string_view bytes) {
        std::uint32_t value = 0xFFFFFFFF;
        for (const char byte : bytes) {
            value ^= static_cast<std::uint8_t>(byte);
            for (int bit = 0; bit < 8; ++bit)
                value = (value >> 1) ^ (0xEDB88320 & (0 - (value & 1)));
        }
        return ~value;
    };
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // The lengths are given because these strings hold zero bytes, at which a plain literal would
    // end.
    const std::string header = "IHDR" + bigEndian(side) + bigEndian(side) + std::string("\x08\x06\0\0\0", 5);
    // The length of 13 counts the data alone, 4 + 4 + 5, while the checksum also covers the four
    // letters of the type, as PNG asks.
    return std::string("\x89PNG\r\n\x1A\n", 8) + bigEndian(13) + header + bigEndian(crc(header));
}

TEST_F(PictureTest, ResizingWeighsByAlpha)
{
    const Picture small = HalfRed(64).Resized(21, 21);
    EXPECT_EQ(small.At(20, 0), RED);
    // Row 10 of 21 covers source rows 30.5 to 33.5, half red and half clear. The alpha is halved,
    // but the red stays at 255, because clear pixels lend no colour.
    EXPECT_TRUE(Alike(small.At(10, 10), {255, 0, 0, 128}));
    EXPECT_EQ(small.At(0, 20).a, 0);
}

TEST_F(PictureTest, FilesComeBackAsTheyWereSaved)
{
    Picture picture = HalfRed(64);
    picture.At(1, 60) = {10, 20, 30, 40};
    ASSERT_TRUE(picture.SavePng(folder + "/a.png"));
    EXPECT_EQ(Picture::Load(folder + "/a.png").value().At(1, 60), picture.At(1, 60));

    ASSERT_TRUE(picture.SaveJpeg(folder + "/a.jpg"));
    // The picture is written under this name first, and no trace of it may be left after a save
    // that worked.
    EXPECT_FALSE(std::filesystem::exists(folder + "/a.jpg.part"));
    const Asset<Sprite> photo = Sprite::FromFile(folder + "/a.jpg");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->Size(), Vec2(64));
    EXPECT_TRUE(Alike(photo->GetTexture()->GetPicture().At(30, 8), RED, 8));
    // JPEG has no alpha, so the clear half comes back white. It also loses some detail, hence the
    // tolerance of 8.
    EXPECT_TRUE(Alike(photo->GetTexture()->GetPicture().At(30, 56), WHITE, 8));
}

TEST_F(PictureTest, DamagedFilesAndFailedWritesAreReported)
{
    HalfRed(256).SaveJpeg(folder + "/cut.jpg");
    HalfRed(256).SavePng(folder + "/cut.png");
    for (const char* name : {"/cut.jpg", "/cut.png"})
        std::filesystem::resize_file(folder + name, std::filesystem::file_size(folder + name) * 3 / 4);
    std::ofstream(folder + "/garbage.jpg") << "\xFF\xD8 garbage \xFF\xD9";
    std::ofstream(folder + "/empty.jpg") << "";
    // Read as it claims, it would ask for far more memory than there is.
    std::ofstream(folder + "/huge.png", std::ios::binary) << PngClaiming(200'000);

    // The name "/." stands for the folder itself, which can be opened but not read as a picture.
    for (const char* name : {"/cut.jpg", "/cut.png", "/garbage.jpg", "/empty.jpg", "/missing.jpg", "/.", "/huge.png"}) {
        EXPECT_FALSE(Sprite::FromFile(folder + name)) << name;
        EXPECT_EQ(log.TakeWarnings(name), 1) << name;
    }

    EXPECT_FALSE(HalfRed(8).SaveJpeg(folder + "/no/such/folder.jpg"));
    EXPECT_EQ(log.TakeWarnings("folder.jpg: No such file or directory"), 1);
}

// The decoder makes room for what the header claims before it reads a pixel, and a pipe would wait for ever.
TEST_F(PictureTest, WhatAHeaderClaimsAndWhatIsNotAFileAreRefused)
{
    HalfRed(64).SaveJpeg(folder + "/claims.jpg");
    std::string jpeg = Bytes(folder + "/claims.jpg");
    const std::size_t frame = jpeg.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // The marker takes 2 bytes, the segment length 2 and the precision 1, so height and width
    // start at offset 5 with 2 bytes each. 0x4000 is 16384.
    jpeg.replace(frame + 5, 4, std::string("\x40\x00\x40\x00", 4));
    std::ofstream(folder + "/claims.jpg", std::ios::binary) << jpeg;
    HalfRed(300).SavePng(folder + "/large.png");
    // Opening a pipe to read blocks until someone writes, so a loader that doesn't look at the
    // kind of file first would hang here.
    mkfifo((folder + "/pipe.jpg").c_str(), 0600);

    for (const auto& [name, maxSide, reason] :
         {std::tuple{"/claims.jpg", Picture::MAX_SIDE, "it claims 16384 by 16384 pixels"},
          {"/large.png", 256, "it claims 300 by 300 pixels"},
          {"/pipe.jpg", Picture::MAX_SIDE, "it is not a regular file"}}) {
        EXPECT_FALSE(Sprite::FromFile(folder + name, maxSide)) << name;
        EXPECT_EQ(log.TakeWarnings(std::string(name) + ": " + reason), 1) << name;
    }
    // The limit itself is allowed: 300 by 300 passes at 300 and was refused at 256.
    EXPECT_TRUE(Sprite::FromFile(folder + "/large.png", 300));

    // The pipe sits where the save puts its unfinished file, so the first save is refused. The
    // second has to succeed, so the refusal must also leave the way clear.
    mkfifo((folder + "/written.jpg.part").c_str(), 0600);
    EXPECT_FALSE(HalfRed(8).SaveJpeg(folder + "/written.jpg"));
    EXPECT_EQ(log.TakeWarnings("written.jpg: it is not a regular file"), 1);
    EXPECT_TRUE(HalfRed(8).SaveJpeg(folder + "/written.jpg"));
}

} // namespace
