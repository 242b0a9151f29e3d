/*
 * Bakes small SVG drawings in a temporary folder and checks the pages, index, errors and warnings
 * that come out. A baking test writes its sources, bakes, then reads sprites.json and the page
 * images back from disk. Colours are looked up by drawing coordinates, with the origin at the
 * sprite's pivot and y pointing down. The expression and path tests at the end need no folder and
 * call the parsers directly.
 */
#include "bake/art/ArtBaker.h"
#include "bake/Files.h"
#include "bake/art/Bitmap.h"
#include "bake/art/Parameters.h"
#include "bake/art/Path.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace bake {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* CLEAR = "clear";
constexpr const char* INK_HEX = "#4A2C2A";
constexpr const char* MINT = "#5FD3A5";
constexpr const char* MINT_SHADE = "#34B087";

class ArtBakerTest : public testing::Test {
protected:
    void SetUp() override { WriteFile(_root / "art/palette", fmt::format("mint {} {}\n", MINT, MINT_SHADE)); }
    void TearDown() override { fs::remove_all(_root); }

    void Write(const std::string& file, const std::string& body)
    {
        WriteFile(_root / "art" / file, "<svg>\n" + body + "\n</svg>");
    }
    ArtReport Bake() { return BakeArt(_root / "art", _out, {}, 2); }

    void BakeCleanly(const std::string& body)
    {
        Write("a.svg", body);
        const ArtReport report = Bake();
        ASSERT_THAT(report.errors, IsEmpty());
        EXPECT_THAT(report.warnings, IsEmpty());
    }

    json Index() const { return json::parse(ReadFile(_out / "sprites.json")); }
    json Sprite(const std::string& name) const { return Index().at("sprites").at(name); }

    Bitmap PageOf(const json& sprite) const
    {
        return Bitmap::Load(_out / Index()["pages"][sprite["page"].get<size_t>()]["file"].get<std::string>());
    }

    // The colour at a point of the drawing, found as the game would: through pivot, trim and page.
    std::string ColourAt(const std::string& name, double x, double y) const
    {
        // The pivot is a fraction of the size, its height measured from the bottom, hence 1 -
        // pivot[1]. For Post below, (0, -40) is 50 right and 60 down in the sprite. Less the
        // trim's 49.5 that is 0.5 of 21 units, which in a rectangle 42 pixels wide is column 1.
        const json sprite = Sprite(name);
        const std::vector<double> rect = sprite["rect"], trim = sprite["trim"], size = sprite["size"],
                                  pivot = sprite["pivot"];
        const double u = (x + pivot[0] * size[0] - trim[0]) / trim[2];
        const double v = (y + (1 - pivot[1]) * size[1] - trim[1]) / trim[3];
        if (u < 0 || u >= 1 || v < 0 || v >= 1)
            return CLEAR;
        const Pixel pixel =
            PageOf(sprite).At(static_cast<int>(rect[0] + u * rect[2]), static_cast<int>(rect[1] + v * rect[3]));
        return pixel.a == 0 ? CLEAR : fmt::format("#{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
    }

    const fs::path _root = fs::temp_directory_path() / fmt::format("feasto-art-{}", getpid());
    fs::path _out = _root / "out";
};

TEST_F(ArtBakerTest, IndexDescribesRectangleTrimAndPivot)
{
    BakeCleanly(
        R"(<sprite name="Post" size="200 100" pivot=".25 0" density="2"><rect box="0 -40 20 30" fill="mint"/></sprite>
        <sprite name="Fitted"><rect box="10 -50 30 20" fill="mint"/></sprite>
        <sprite name="Slice" size="60" border="10 20"><circle r="5" fill="mint"/></sprite>
        <sprite name="Wall" size="1100 1000" bleed="1"><rect box="-600 -400 1200 1000" fill="mint"/></sprite>
        <sprite name="Tile" size="8" tile="1"><rect size="9" fill="mint"/></sprite>)");

    const json post = Sprite("Post");
    EXPECT_EQ(post["size"], json({200, 100}));
    EXPECT_EQ(post["pivot"], json({0.25, 0}));
    // The drawing is 20 by 30 and starts at 50, 60. Half a unit of margin on each side, one pixel
    // at density 2, makes these numbers.
    EXPECT_EQ(post["trim"], json({49.5, 59.5, 21, 31}));
    EXPECT_EQ(post["rect"][2], 42);
    EXPECT_FALSE(post.contains("opaque"));
    EXPECT_EQ(ColourAt("Fitted", 11, -49), MINT);
    EXPECT_EQ(ColourAt("Fitted", 9, -49), CLEAR);
    EXPECT_EQ(Sprite("Slice")["border"], json({10, 20, 10, 20}));
    EXPECT_EQ(Sprite("Slice")["trim"], json({0, 0, 60, 60}));
    // Around its centre the sprite spans -550 to 550 and -500 to 500. The drawing fills that width
    // but starts at y = -400, so the solid part begins 100 down.
    EXPECT_EQ(Sprite("Wall")["solid"], json({0, 100, 1100, 900}));
    EXPECT_EQ(Sprite("Tile")["opaque"], true);
}

TEST_F(ArtBakerTest, PagesAreAlignedBledAndNeverTooLarge)
{
    BakeCleanly(R"(<sprite name="Disc$n" each="n: 1..6"><circle r="{400+n}" fill="mint"/></sprite>
        <sprite name="Long"><rect size="5000 20" fill="mint"/></sprite>)");

    const json index = Index();
    for (const json& page : index["pages"])
        EXPECT_LE(std::max(page["width"], page["height"]), 2048);
    // The bitwise or keeps a low bit set in either coordinate, so one check covers both: 8 and 6
    // give 14, which fails.
    for (const json& sprite : index["sprites"])
        EXPECT_EQ((sprite["rect"][0].get<int>() | sprite["rect"][1].get<int>()) % 4, 0);

    const std::vector<int> rect = Sprite("Disc1")["rect"];
    // Six pixels left of the disc lies padding: transparent, but with the disc's green, so that
    // filtering at the edge blends in no foreign colour.
    const Pixel padding = PageOf(Sprite("Disc1")).At(rect[0] - 6, rect[1] + rect[3] / 2);
    EXPECT_EQ(padding.a, 0);
    EXPECT_NEAR(padding.g, 0xD3, 8);
}

TEST_F(ArtBakerTest, PaintIsLitFromTheUpperLeftHoweverTheShapeIsTurned)
{
    BakeCleanly(R"(<sprite name="$n" each="turn: 0 180">
        <rect size="100" paint="mint" rot="$turn"><rect size="300 10" fill="#f00"/></rect></sprite>)");

    // The light stays at the upper left in both turns. The red bar is 300 long but is cut at the
    // square's edge, with the outline drawn over it at 48.
    for (const char* name : {"1", "2"}) {
        EXPECT_EQ(ColourAt(name, -40, -43), MINT);
        EXPECT_EQ(ColourAt(name, 20, 43), MINT_SHADE);
        EXPECT_EQ(ColourAt(name, 40, 0), "#FF0000");
        EXPECT_EQ(ColourAt(name, 48, 0), INK_HEX);
        EXPECT_EQ(ColourAt(name, 55, 0), CLEAR);
    }
}

TEST_F(ArtBakerTest, MergedShapesShareOneOutlineThatNeverShowsThrough)
{
    BakeCleanly(R"(<sprite name="$id" each="id c: Solid mint; Glass white/.5">
        <merge fill="$c" ink="7"><circle r="50" at="30 0" mirror="x"/></merge></sprite>)");

    // The circles span -80 to 20 and -20 to 80. At 20 the left one's edge lies inside the right
    // one, where separate outlines would show ink. Glass is half transparent, so ink left beneath
    // it would tint the white.
    EXPECT_EQ(ColourAt("Solid", 0, 0), MINT);
    EXPECT_EQ(ColourAt("Solid", 20, 0), MINT);
    EXPECT_EQ(ColourAt("Solid", -83, 0), INK_HEX);
    EXPECT_EQ(ColourAt("Glass", 0, 0), "#FFFFFF");
}

TEST_F(ArtBakerTest, PartsVariantsAndLooks)
{
    Write("parts/dot.svg", R"(<part id="Dot" c="mint" r="20"><circle r="$r" fill="$c"><slot/></circle></part>)");
    BakeCleanly(R"(<sprite name="Dot/$id"><row id="Small" c="#f00" r="20"/><row id="Big" r="200"/>
            <Dot r="$r"><circle r="5" fill="$c"/></Dot></sprite>
        <sprite name="Thumb"><draw sprite="Dot/Big" fit="50" at="100 0"/></sprite>
        <sprite name="$id" each="id look: Locked locked; Dark 'silhouette #00f'; Sticker sticker; Sugar sugar">
            <draw sprite="Dot/Small" look="$look"/></sprite>)");

    // Big gives no c and takes #f00 from the row before it. The inner circle in the slot uses that
    // c, while the dot around it keeps its part's default, mint, because c is not passed on.
    EXPECT_EQ(ColourAt("Dot/Big", 0, 0), "#FF0000");
    EXPECT_EQ(ColourAt("Dot/Big", 190, 0), MINT);
    EXPECT_EQ(ColourAt("Thumb", 120, 0), MINT);
    EXPECT_EQ(ColourAt("Thumb", 126, 0), CLEAR);
    EXPECT_THAT(ColourAt("Locked", 10, 0), AllOf(testing::Ne(MINT), testing::Ne(CLEAR)));
    // Locked, it is faded but keeps its colours: red is still red.
    const std::string locked = ColourAt("Locked", 0, 0);
    const auto channel = [&](int i) { return std::stoi(locked.substr(1 + 2 * i, 2), nullptr, 16); };
    EXPECT_GT(channel(0), channel(1) + 60) << locked;
    EXPECT_GT(channel(0), channel(2) + 60) << locked;
    EXPECT_EQ(ColourAt("Dark", 0, 0), "#0000FF");
    EXPECT_EQ(ColourAt("Sticker", 26, 0), "#FFFFFF");
    EXPECT_EQ(ColourAt("Sugar", 35, 0), INK_HEX);
}

TEST_F(ArtBakerTest, BitesAddUpInMasksEdgesAndDrawings)
{
    BakeCleanly(R"(<let bites="100 0 60; -100 0 60; all"/>
        <sprite name="Food"><rect size="200" fill="mint"/></sprite>
        <sprite name="Bitten"><draw sprite="Food" bites="$bites" bitten="1"/></sprite>
        <bites mask="Mask$bite" edge="Edge$bite" like="Food" at="$bites" ink="12"/>)");

    EXPECT_EQ(Sprite("Mask1")["size"], Sprite("Food")["size"]);
    // Food reaches from -100 to 100. The first bite, radius 60 around x = 100, takes what lies
    // beyond 40; Mask2 adds the second and is left only in the middle. Edge1 is a band on the
    // food's side of the cut: there at 35, gone at 48.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"Mask1", 80, CLEAR},    {"Mask1", -80, "#FFFFFF"}, {"Mask2", 80, CLEAR},     {"Mask2", -80, CLEAR},
        {"Mask2", 0, "#FFFFFF"}, {"Mask3", 0, CLEAR},       {"Edge1", 35, "#FFFFFF"}, {"Edge1", 48, CLEAR},
        {"Edge1", 0, CLEAR},     {"Bitten", 80, CLEAR},     {"Bitten", 37, INK_HEX},  {"Bitten", -80, MINT}};
    for (const auto& [name, x, colour] : cases)
        EXPECT_EQ(ColourAt(name, x, 0), colour) << name << " at " << x;
}

TEST_F(ArtBakerTest, OutlineKeepsACupHollowWithYUp)
{
    BakeCleanly(
        R"(<sprite name="Cup" outline="1"><path d="M-50-100H-40V-10H40V-100H50V0H-50Z" fill="mint"/></sprite>)");

    const json outlines = Sprite("Cup")["outline"];
    ASSERT_EQ(outlines.size(), 1u);
    // Source y points down and the outline's up, so -100 becomes 100. All eight corners stay,
    // where a convex hull would close the cup with four.
    EXPECT_EQ(outlines[0], json::parse("[[-50,100],[-40,100],[-40,10],[40,10],[40,100],[50,100],[50,0],[-50,0]]"));
}

TEST_F(ArtBakerTest, BakesOnlyWhatChanged)
{
    Write("parts/dot.svg", R"(<part id="Dot"><circle r="20" fill="mint"/></part>)");
    Write("a.svg", R"(<sprite name="A"><Dot/></sprite>)");
    Write("b.svg", R"(<sprite name="B"><circle r="9"/></sprite>)");
    EXPECT_EQ(Bake().spritesBaked, 2u);

    // A copied output folder counts as up to date, so what decides this must not depend on the
    // folder's path.
    fs::copy(_out, _root / "copy", fs::copy_options::recursive);
    _out = _root / "copy";
    EXPECT_EQ(Bake().spritesBaked, 0u);

    Write("parts/dot.svg", R"(<part id="Dot"><circle r="20" fill="#f00"/></part>)");
    EXPECT_EQ(Bake().spritesBaked, 1u);
    EXPECT_EQ(ColourAt("A", 0, 0), "#FF0000");

    fs::remove(_out / "atlases/b.0.png");
    EXPECT_EQ(Bake().spritesBaked, 1u);

    // A removed source costs no baking, but its sprite and its page must go too.
    fs::remove(_root / "art/b.svg");
    EXPECT_EQ(Bake().spritesBaked, 0u);
    EXPECT_FALSE(Index()["sprites"].contains("B"));
    EXPECT_FALSE(fs::exists(_out / "atlases/b.0.png"));
}

TEST_F(ArtBakerTest, ErrorsNameFileAndLineEveryTime)
{
    // Each body is put inside sprite A, so some close it and open another. Drawing A inside A
    // would never end and is stopped by depth; 500 by 500 repeats would make 250000 copies. In the
    // last case the colour fails inside the part, and the message also tells of its use.
    const std::pair<std::string, const char*> cases[] = {
        {R"(<circle r="5></sprite>)", "bad XML"},
        {R"(<circle r="5" paint="mnit"/>)", "unknown colour \"mnit\""},
        {R"(<circle r="5" piant="mint"/>)", "unknown attribute or parameter \"piant\""},
        {R"(<circle r="$big"/>)", "unknown parameter $big"},
        {R"(<circle r="5px"/>)", "bad number"},
        {R"(<circle r="{1/0}"/>)", "does not come to a number"},
        {R"(<path d="M0 0Q5 5 9"/>)", "bad path"},
        {R"(<path d="M0 0L5 5Z 7"/>)", "bad path"},
        {R"(<Nothing/>)", "unknown element or part"},
        {R"(<draw sprite="Nothing"/>)", "unknown sprite"},
        {R"(<draw sprite="A"/>)", "nested too deeply"},
        {R"(<circle r="5" repeat="500 1 0; 500 0 1"/>)", "too many"},
        {R"(<g each="x y: 1 2; 3"/>)", "needs 2 values"},
        {R"(</sprite><sprite name="A">)", "already defined"},
        {R"(<circle r="5"/></sprite><sprite name="B" size="9">)", "B is blank"},
        {R"(<Dot c="mnit"/></sprite><part id="Dot" c=""><circle r="5" fill="$c"/></part><sprite name="B"><Dot c="mint"/>)",
         "used at"}};
    for (const auto& [body, message] : cases) {
        Write("a.svg", "<sprite name=\"A\">\n" + body + "\n</sprite>");
        // The second run shows that a failed bake is not remembered as done, which would hide the
        // error.
        for (int run = 0; run < 2; ++run)
            EXPECT_THAT(Bake().errors, ElementsAre(AllOf(HasSubstr("a.svg:"), HasSubstr(message)))) << body;
    }

    Write("a.svg", "<!-- two\nlines -->\n<sprite name=\"A\">\n<circle r=\"5\"\n paint=\"mnit\"/></sprite>");
    EXPECT_THAT(Bake().errors, ElementsAre(HasSubstr("a.svg:5: ")));
}

TEST_F(ArtBakerTest, WarnsOfADrawingThatIsCutOff)
{
    // The circle reaches from 5 to 25 and the sprite ends at 20. Cut1 sets bleed, which allows
    // this, so only Cut0 is warned of.
    Write("a.svg",
          R"(<sprite name="Cut$n" each="n: 0 1" size="40" bleed="$n"><circle r="10" at="15 0" fill="mint"/></sprite>)");
    EXPECT_THAT(Bake().warnings, ElementsAre(HasSubstr("Cut0 is cut off at its right")));
}

TEST_F(ArtBakerTest, MirroringRemovesStaleFiles)
{
    WriteFile(_root / "tables/deep/kept.yaml", "new");
    WriteFile(_out / "deep/kept.yaml", "old");
    WriteFile(_out / "gone.yaml", "old");
    MirrorFolder(_root / "tables", _out);
    EXPECT_THAT(ListFiles(_out), ElementsAre(_out / "deep/kept.yaml"));
    EXPECT_EQ(ReadFile(_out / "deep/kept.yaml"), "new");
}

TEST(ArtDialectTest, Expressions)
{
    const Parameters parameters = {{"w", "30"}, {"c", "mint"}};
    // With w = 30, the second case is -10 - 1 - 1, which is -12 only when taken from left to
    // right. In the third, 30 % 7 gives 2 and max gives 1, set side by side as text.
    const std::pair<const char*, const char*> cases[] = {{"M-$w 0h{w*2-5}", "M-30 0h55"},
                                                         {"{-(w+10)/4 - 1 - 1}", "-12"},
                                                         {"{$w%7}{max(1, cos(180))}", "21"},
                                                         {"$c.pale", "mint.pale"},
                                                         {"{c == mint and w >= 30 ? sky : berry}", "sky"}};
    for (const auto& [text, result] : cases)
        EXPECT_EQ(Substitute(text, parameters), result);
}

TEST(ArtDialectTest, PathsReachWhereSvgSays)
{
    // The extent is that of the curve, not of its control points: a quadratic with its control 20
    // away reaches 10, a cubic with both at 8 reaches 6. The first arc's radius of 10 cannot span
    // 40, so it grows to 20.
    const std::tuple<const char*, Point, Point> cases[] = {{"m10 10 20 0v-30z", {10, -20}, {30, 10}},
                                                           {"M0 0q10 20 20 0t20 0", {0, -10}, {40, 10}},
                                                           {"M0 0a10 10 0 0 1 40 0", {0, -20}, {40, 0}},
                                                           {"M-10 0A10 10 0 1 0 0-10", {-10, -10}, {10, 10}},
                                                           {"M0 0c0 8 8 8 8 0s8-8 8 0", {0, -6}, {16, 6}}};
    for (const auto& [data, low, high] : cases) {
        const Bounds extent = ParsePath(data).Extent();
        EXPECT_LT((extent.low - low).Length() + (extent.high - high).Length(), 0.1) << data;
    }
}

} // namespace
} // namespace bake
