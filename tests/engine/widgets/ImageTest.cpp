/*
 * Writes a small sprite page and its description to a temporary folder, makes that the content
 * folder, and checks images by the pixels at chosen canvas points. The red border and white middle
 * of the sprite show which part of it landed where, and a string of # and dots shows where
 * anything was drawn at all. Points are in canvas units from the centre, with y upwards.
 */
#include "engine/widgets/Image.h"

#include "CanvasPictureTest.h"

#include <fstream>

namespace {

constexpr Pixel BLACK{0, 0, 0, 255}, WHITE{255, 255, 255, 255}, RED{255, 0, 0, 255};

// Two sprites of 60 by 60 on one page: a white square in a red border of 20, and the same cut out of a clear 120 by 60.
class ImageTest : public CanvasPictureTest {
protected:
    ImageTest()
    {
        Picture page(60, 60, RED);
        for (int y = 20; y < 40; ++y)
            std::fill_n(&page.At(20, y), 20, WHITE);
        page.SavePng(content.Path() + "/page.png");
        std::ofstream(content.Path() + "/sprites.json") << R"({
            "pages": [{"file": "page.png", "width": 60, "height": 60}],
            "sprites": {
                "Frame": {"page": 0, "rect": [0, 0, 60, 60], "size": [60, 60], "trim": [0, 0, 60, 60],
                          "pivot": [0.5, 0.5], "border": [20, 20, 20, 20]},
                "RightHalf": {"page": 0, "rect": [0, 0, 60, 60], "size": [120, 60], "trim": [60, 0, 60, 60],
                              "pivot": [0, 0]}}})";
        // Both files have to be complete by now; the stream above is a temporary, so it is closed
        // at the end of its statement.
        Content::SetFolder(content.Path());
    }

    // Which of the points are not black, as a row of # and dots.
    std::string Lit(std::initializer_list<Vec2> points)
    {
        // Takes its own shot, so a caller needs no Shoot after a change.
        Shoot();
        std::string marks;
        for (const Vec2 point : points)
            marks += At(point) == BLACK ? '.' : '#';
        return marks;
    }

    TemporaryFolder content;
};

} // namespace

TEST_F(ImageTest, BordersKeepTheirSizeAndMoveWithTheFill)
{
    const Ref<Image> image = Add("{ size: [400, 200], Image: { sprite: Frame, borderScale: 2 } }")->Get<Image>();
    Shoot();
    // A borderScale of 2 makes the border 40 wide: red from 160 to 200 at the side and from 60 to
    // 100 at the top.
    EXPECT_EQ(At({165, 0}), RED);
    EXPECT_EQ(At({0, 65}), RED);
    EXPECT_EQ(At({130, 40}), WHITE);

    // Half of 400 leaves -200 to 0, and the right border moves along to -40 to 0.
    image->SetFill(0.5f);
    Shoot();
    EXPECT_EQ(At({-30, 0}), RED);
    EXPECT_EQ(At({10, 0}), BLACK);

    // Leaves 20, less than the 80 that both borders need, and the image still has to stay within
    // -200 to -180.
    image->SetFill(0.05f);
    EXPECT_EQ(Lit({{-205, 0}, {-190, 0}, {-175, 0}}), ".#.");
}

TEST_F(ImageTest, TrimmedSpritesLandRightInEveryMode)
{
    const Ref<Box> box = Add("{ anchor: stretch, Image: { sprite: RightHalf, nativeSize: true } }");
    EXPECT_TRUE(Near(box->Size(), {120, 60}));
    // The box spans -60 to 60. The trimmed left half stays empty, so pixels show from 0 to 60
    // only.
    EXPECT_EQ(Lit({{-10, 0}, {10, 0}, {50, 0}, {70, 0}}), ".##.");

    box->SetSize({400, 400});
    box->Get<Image>()->mode = ImageMode::KeepAspect;
    // The sprite is twice as wide as high, so it takes 400 by 200 of the square and ends at y =
    // 100.
    EXPECT_EQ(Lit({{-10, 0}, {190, 90}, {190, 110}}), ".#.");

    const Ref<Node> copy = box->Clone({});
    EXPECT_TRUE(Near(copy.As<Box>()->Size(), {400, 400}));
}

TEST_F(ImageTest, FillsCoverTheirShare)
{
    const struct {
        ImageFill from;
        float fill;
        const char* lit;
    } cases[] = {
        {ImageFill::Left, 0.3f, ".....##."},        {ImageFill::Right, 0.5f, "####...."},
        {ImageFill::Bottom, 0.5f, "..####.."},      {ImageFill::Top, 0.3f, "#......#"},
        {ImageFill::Clockwise, 0.125f, "#......."}, {ImageFill::Clockwise, 0.625f, "#####..."},
        {ImageFill::Clockwise, 0, "........"},      {ImageFill::CounterClockwise, 0.375f, ".....###"},
    };
    const Ref<Box> box = Add("{ size: 200, Image: {} }");
    const Ref<Image> image = box->Get<Image>();
    const auto aroundTheClock = [&] {
        // Eight points clockwise from just right of twelve o'clock, one in each eighth of the
        // turn, so a clockwise fill of 0.625 lights the first five.
        return Lit({{30, 80}, {80, 30}, {80, -30}, {30, -80}, {-30, -80}, {-80, -30}, {-80, 30}, {-30, 80}});
    };

    for (const auto& [from, fill, lit] : cases) {
        image->fillFrom = from;
        image->SetFill(fill);
        EXPECT_EQ(aroundTheClock(), lit);
    }
    box->SetScale({-1, 1});
    EXPECT_EQ(aroundTheClock(), "###.....");
}

TEST_F(ImageTest, ClipsCutToRectanglesAndToShapes)
{
    const std::string sheet = "children: [{ size: 2000, Image: {} }] }";
    Ref<Box> clip = Add("{ size: 200, Clip: {}, " + sheet);
    EXPECT_EQ(Lit({{95, 95}, {105, 0}, {0, -105}}), "#..");
    clip->SetRotation(45);
    // Turned by 45 degrees, the square reaches 141 along the x axis but only 100 along the
    // diagonal, where the first point lies 134 out.
    EXPECT_EQ(Lit({{95, 95}, {125, 0}}), ".#");
    clip->Destroy();

    clip = Add("{ size: 200, Clip: { mode: Image }, Image: { sprite: RightHalf, enabled: false }, " + sheet);
    EXPECT_EQ(Lit({{-50, 0}, {50, 0}, {110, 0}}), ".#.");
    // The sprite is red at this height, so white proves that the sheet is seen through the shape
    // and the disabled image is not drawn.
    EXPECT_EQ(At({50, 90}), WHITE);
}

TEST_F(ImageTest, HitTestFollowsTheTransform)
{
    const Ref<Box> box = Add("{ size: [200, 20], rotation: 90, Image: { touchPadding: 10 } }");
    const Ref<Image> image = box->Get<Image>();
    // Turned upright, the box reaches 0.1 sideways and 1 upwards in world units, and the padding
    // adds 0.1 to both.
    EXPECT_TRUE(image->Contains({0.15f, 1.05f}));
    EXPECT_FALSE(image->Contains({0.5f, 0}));
    box->SetScale(0);
    EXPECT_FALSE(image->Contains({0, 0}));
}
