/*
 * Draws small scenes through the whole renderer and checks single pixels, along with the number of
 * draw calls and the texture bytes held. Scenes come from YAML or from Show, while Sketch and
 * Scope let a test inject painter calls or a drawing context from a lambda. Most expected
 * positions follow from two scales: 100 sprite pixels make a world unit, and the screen has 50
 * pixels to a unit. Draw calls and uploads are read from the renderer's running state, so the
 * order of draws and readings within a test matters.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Random.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderTest.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

#include <GLES3/gl3.h>

#include <fstream>

namespace {

// Draws whatever the test's lambda draws. The lambda has to be set before the next Draw, because
// calling an empty std::function throws.
struct Sketch : Drawable {
    std::function<void(Painter&)> draw;
    void Draw(Painter& painter) override { draw(painter); }
};

// Lets a lambda change the drawing context of a node's subtree, and can serve as the clip shape
// itself, a disc. The disc is loaded on construction, which works because the fixture has already
// set the content folder.
struct Scope : DrawScope, ClipShape {
    std::function<void(DrawContext&)> apply;
    void Apply(DrawContext& context) const override { apply(context); }
    void DrawShape(Painter& painter) const override { painter.Draw(*disc, Color::White()); }
    Asset<Sprite> disc = Content::Load<Sprite>("Disc");
};

Ref<Node> Show(Asset<Sprite> sprite, Vec2 position = Vec2(0), float scale = 1)
{
    const Ref<Node> node = Node::Create("sprite");
    node->Add<SpriteRenderer>()->SetSprite(std::move(sprite));
    node->SetPosition(position);
    node->SetScale(scale);
    return node;
}

TEST_F(RenderTest, OrderIsCameraThenSortingLayerThenOrderThenTree)
{
    // All these squares lie on the same spot, so a pixel shows just the winner. The one named top
    // wins in spite of its low layer and order, because its camera has the greater depth.
    const Ref<Node> scene = Make(R"(
SortingLayers: { names: [Back, Default] }
children:
  - { Camera: { layers: [Top], depth: 1 } }
  - { name: top, layer: Top, SpriteRenderer: { sprite: Square, color: "#FF0000", sortingLayer: Back, order: -9 } }
  - { name: high, SpriteRenderer: { sprite: Square, color: "#00FF00", order: 1 } }
  - { name: first, SpriteRenderer: { sprite: Square, color: "#0000FF" } }
  - { name: second, SpriteRenderer: { sprite: Square, color: "#FF0000" } }
  - { name: back, SpriteRenderer: { sprite: Square, sortingLayer: Back, order: 99 } }
  - { layer: Unseen, SpriteRenderer: { sprite: Square, order: 99 } }
)");
    // Names run from front to back. Hiding the winner after each look uncovers the next one, so
    // the sequence must match the full sorting order.
    for (const auto& [name, color] :
         {std::pair{"top", RED}, {"high", GREEN}, {"second", RED}, {"first", BLUE}, {"back", WHITE}}) {
        Draw();
        EXPECT_TRUE(Alike(At({0, 0}), color)) << name;
        scene->Find(name)->SetActive(false);
    }
    // The square on layer Unseen is still active here, with order 99, but neither camera lists its
    // layer.
    Draw();
    EXPECT_TRUE(Alike(At({0, 0}), BLACK));
}

TEST_F(RenderTest, SpritesKeepPivotTrimTilesAndBorders)
{
    // The first Flag spans 0 to 2 both ways, but its trimmed picture starts at x = 1, so (0.5, 1)
    // stays black. Turned by 90 degrees about (0, 4), the picture lands on x -2 to 0 and y 5 to 6,
    // red on the left. The tiled one is 2.5 units high, so above its first row comes a quarter of
    // a second, showing blue from y = -2 to -1.5.
    const Ref<Node> scene = Make(R"(
children:
  - { SpriteRenderer: { sprite: Flag } }
  - { position: [0, 4], rotation: 90, SpriteRenderer: { sprite: Flag } }
  - { position: [-5, -4], SpriteRenderer: { sprite: Flag, tiledSize: [4, 2.5] } }
)");
    // Borders must keep their width while the middle stretches. Stretched as a whole, the frame
    // would have a border of a quarter of its 4 units, and (1.5, -7) would be red.
    scene->Add<Sketch>()->draw = [sprite = Content::Load<Sprite>("Frame")](Painter& painter) {
        painter.DrawSliced(*sprite, {{1, -8}, {5, -6}}, Color::White(), 2);
    };
    Draw();

    const std::pair<Vec2, Pixel> expected[] = {
        {{0.5, 1}, BLACK},   {{1.5, 1.5}, RED},    {{1.5, 0.5}, BLUE},    {{-1.5, 5.5}, RED},  {{-0.5, 5.5}, BLUE},
        {{-1.5, -2.5}, RED}, {{-1.5, -1.7}, BLUE}, {{-1.5, -1.3}, BLACK}, {{-2.5, -3}, BLACK}, {{1.1, -7}, RED},
        {{1.5, -7}, GREEN},  {{3, -6.1}, RED},     {{3, -6.4}, GREEN}};
    for (const auto& [point, color] : expected)
        EXPECT_TRUE(Alike(At(point), color)) << point.x << ", " << point.y;
}

TEST_F(RenderTest, MaskedSpritesShowInTheUnionOfTheMasksThatReachThem)
{
    // The food square reaches 9 units each way and so lies under every sampled point; what shows
    // depends on the masks alone. Two masks have a range of orders, one is shut in by its own
    // MaskScope, and the last has no sprite.
    const Ref<Node> scene = Make(R"(
children:
  - { name: food, scale: 9, SpriteRenderer: { sprite: Square, masking: Inside, order: 5 } }
  - { position: [0, 6], SpriteMask: { sprite: Disc } }
  - { name: ranged, position: [0, 3], SpriteMask: { sprite: Disc, back: { order: 5 }, front: { order: 7 } } }
  - { position: [0, 0], SpriteMask: { sprite: Disc, back: { order: 6 }, front: { order: 9 } } }
  - { position: [0, -3], SpriteMask: { sprite: Disc }, MaskScope: {} }
  - { position: [0, -6], SpriteMask: {} }
)");
    const auto shown = [&] {
        Draw();
        std::string rows;
        // Five mask centres, then a point in the corner of the first disc's square. It is 1.27
        // units from the centre of a disc of radius 1, so it tells the shape from its bounding
        // box.
        for (const Vec2 point : {Vec2(0, 6), Vec2(0, 3), Vec2(0, 0), Vec2(0, -3), Vec2(0, -6), Vec2(0.9, 6.9)})
            rows += At(point) == WHITE ? '#' : '.';
        return rows;
    };
    const Ref<SpriteRenderer> food = scene->Find("food")->Get<SpriteRenderer>();

    // At order 5 the range 5 to 7 already reaches the food, so the back end counts as inside; the
    // range 6 to 9 doesn't.
    EXPECT_EQ(shown(), "##....");
    // Order 7 is the front end of one range and within the other, so both masks reach it.
    food->SetOrder(7);
    EXPECT_EQ(shown(), "###...");
    food->SetMasking(Masking::Outside);
    EXPECT_EQ(shown(), "...###");
    // Ranges belong to a sorting layer too. Once the food leaves theirs, the ranged masks no
    // longer cut holes, while the mask without a range still does.
    food->SetSortingLayer("Lifted");
    EXPECT_EQ(shown(), ".#####");
    food->SetMasking(Masking::Inside);
    EXPECT_EQ(shown(), "#.....");
    scene->Find("ranged")->Get<SpriteMask>()->SetSortingLayer("Lifted");
    EXPECT_EQ(shown(), "##....");
    // A scope on the food itself shuts out the masks outside it, and a sprite masked Inside with
    // no mask in reach shows nothing.
    food->GetNode().Add<MaskScope>();
    EXPECT_EQ(shown(), "......");
}

TEST_F(RenderTest, ScopesFadeClipAndSortTheirSubtree)
{
    // On the canvas a sprite pixel counts as one unit, so 200 pixels at scale 3 and 0.01 make a
    // square 6 units wide. That is larger than the blue one, which can only show where the canvas
    // is clipped.
    const Ref<Node> scene = Make(R"(
children:
  - { name: faded, position: [0, 5], children: [{ rotation: 45, scale: 2, SpriteRenderer: { sprite: Square } }] }
  - name: canvas
    scale: 0.01
    children:
      - { scale: 3, SpriteRenderer: { sprite: Square, color: "#FF0000", order: 9 } }
      - { scale: 3, SpriteRenderer: { sprite: Square, color: "#00FF00" } }
  - { scale: 2, SpriteRenderer: { sprite: Square, color: "#0000FF", order: 1 } }
)");
    scene->Find("faded")->Add<Scope>()->apply = [](DrawContext& context) {
        context.alpha = 0.5f;
        // The bounds are in world units. The turned square reaches 2.83 units from (0, 5) along
        // the axes, so the points at x = 1.1 and y = 3.9 would be grey without the clip.
        context.ClipTo({{-9, 4}, {1, 9}});
    };
    const Ref<Scope> canvas = scene->Find("canvas")->Add<Scope>();
    canvas->apply = [&](DrawContext& context) {
        context.onCanvas = true;
        // Order 2 lifts the canvas as a whole above the blue square of order 1. Within it the tree
        // decides: green comes later and wins over red in spite of red's order 9.
        context.sorting.order = 2;
        context.clipShape = canvas.Get();
    };
    Draw();

    EXPECT_TRUE(Alike(At({0.9, 4.1}), {128, 128, 128, 255}));
    EXPECT_TRUE(Alike(At({1.1, 5}), BLACK));
    EXPECT_TRUE(Alike(At({0, 3.9}), BLACK));
    EXPECT_TRUE(Alike(At({0.9, 0}), GREEN));
    // Outside the clipping disc, at 1.27 units from its centre, yet well inside the green square.
    EXPECT_TRUE(Alike(At({0.9, 0.9}), BLUE));
}

TEST_F(RenderTest, CapturesKeepAlphaAndMasksAndCanBeDrawnAndMaskedWith)
{
    // The camera is inactive, so it draws only when Capture is called, and its layer keeps these
    // sprites off the screen.
    const Ref<Node> scene = Make(R"(
layer: Result
children:
  - { name: camera, active: false, Camera: { layers: [Result], capture: true, halfHeight: 2 } }
  - { position: [0, 1], scale: 2, SpriteRenderer: { sprite: Square, color: "#FFC00080", masking: Inside } }
  - { position: [0, 2], SpriteMask: { sprite: Disc } }
  - { position: [1.5, 2], scale: 0.2, SpriteMask: { sprite: Disc } }
  - { position: [0, -0.3], scale: 0.33, rotation: 10, SpriteRenderer: { sprite: Disc, color: "#FFC000" } }
)");
    // A half height of 2 over 400 pixels gives 100 pixels a unit, centred on (0, 1). Pixel (200,
    // 100) is therefore world (0, 2), the middle of the larger mask.
    const Asset<Texture> capture = scene->Find("camera")->Get<Camera>()->Capture(400, 400, {0, 1});
    const Picture& picture = capture->GetPicture();
    // Colour is stored apart from alpha: half transparent still reads 255, 192, 0 and isn't
    // darkened to 128, 96, 0.
    EXPECT_TRUE(Alike(picture.At(200, 100), {255, 192, 0, 128}));
    EXPECT_EQ(picture.At(110, 10).a, 0);
    // Row 310 lies at about y = -0.1 and cuts the slanting disc near its top, so it meets soft
    // edges. Their colour must stay full as alpha falls. Very faint pixels are passed over, as
    // rounding would distort their colour.
    for (int x = 0; x < picture.Width(); ++x)
        if (const Pixel edge = picture.At(x, 310); edge.a > 32) {
            EXPECT_TRUE(Alike(edge, {255, 192, 0, edge.a}, 6));
        }

    Show(Sprite::FromTexture(capture));
    const Ref<Node> masked =
        Make("{ position: [0, -5], scale: 2, SpriteRenderer: { sprite: Square, masking: Inside } }");
    // The mask shares the node's scale of 2. World (0, -3.2) is thus 0.9 above the middle of the
    // capture, where its alpha is about 0.5: below a cutoff of 0.7 and above one of 0.3.
    const Ref<SpriteMask> mask = masked->Add<SpriteMask>();
    mask->SetSprite(Sprite::FromTexture(capture));
    mask->cutoff = 0.7f;
    Draw();
    // The capture's middle now sits at the origin, so (0, 1) shows what was captured at (0, 2), at
    // half strength over black.
    EXPECT_TRUE(Alike(At({0, 1}), {128, 96, 0, 255}));
    EXPECT_TRUE(Alike(At({0, -3.2}), BLACK));
    mask->cutoff = 0.3f;
    Draw();
    EXPECT_TRUE(Alike(At({0, -3.2}), WHITE));
}

// Covering and splitting must not change the picture. Sprites that are not quite opaque get neither.
TEST_F(RenderTest, ShortcutsDrawTheSamePictureInFewCalls)
{
    const std::vector<Asset<Sprite>> sprites{Content::Load<Sprite>("Square"), Content::Load<Sprite>("Disc")};
    const Ref<Sketch> sketch = Node::Create("sketch")->Add<Sketch>();
    // The inner lambda holds alpha by reference, so it may run only while drawAt does; the Draw
    // below sees to that.
    const auto drawAt = [&](float alpha) {
        sketch->draw = [&](Painter& painter) {
            // Seeding inside the callback gives both pictures the same places, colours and order
            // of sprites.
            Random::Seed(7);
            for (int i = 0; i < 60; ++i) {
                const Vec2 position{Random::Float(-5, 5), Random::Float(-9, 9)};
                // One in four is slanted, one in five mirrored, and the scales are 0.7, 1.7 and
                // 2.7, so the shortcuts meet varied shapes.
                painter.SetTransform(Affine::From(position, i % 4 ? 0 : 30, Vec2(i % 5 ? 1 : -1, 1) * (i % 3 + 0.7f)));
                painter.Draw(*sprites[i % 2], {Random::Float(0, 1), Random::Float(0, 1), Random::Float(0, 1), alpha});
            }
        };
        Draw();
        return frame;
    };
    // An alpha of 254 rules out the shortcuts but barely changes the colours, which the tolerance
    // of 12 below allows for. The opaque picture has to be drawn last, since DrawCalls is read
    // right after it.
    const Picture plain = drawAt(254 / 255.0f);
    const Picture quick = drawAt(1);
    EXPECT_LE(Renderer::DrawCalls(), 40);

    int different = 0;
    for (int y = 0; y < plain.Height(); ++y)
        for (int x = 0; x < plain.Width(); ++x)
            different += !Alike(quick.At(x, y), plain.At(x, y), 12);
    // A slanted edge that is cut in pieces may fall on the other side of a pixel's centre.
    EXPECT_LE(different, 20);
}

TEST_F(RenderTest, SmallSpritesDoNotShimmerAndHalfSizeOnesAreCrisp)
{
    const auto stripes = [](int width, int stripe) {
        Picture picture(width, 64, WHITE);
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < width; ++x)
                picture.At(x, y) = x / stripe % 2 ? BLACK : WHITE;
        return Sprite::FromPicture(picture);
    };
    // At scale 0.3 a screen pixel spans almost seven stripes, so their average is the one steady
    // result. At full size it spans two texels, exactly one stripe of the other pictures, so
    // neighbours must be black and white. The last strip is moved by half a pixel and must stay
    // just as sharp.
    Show(stripes(512, 1), {0.013, 0}, 0.3f);
    Show(stripes(512, 2), {0, 2});
    Show(stripes(1080, 2), {0.01, 4});
    Draw();

    for (float x = -0.49f; x < 0.5f; x += 0.02f) {
        EXPECT_TRUE(Alike(At({x, 0}), {128, 128, 128, 255}));
        for (const float y : {2, 4})
            EXPECT_GE(std::abs(At({x, y}).r - At({x + 0.02f, y}).r), 250) << x << ", " << y;
    }
}

// Stripes two pixels wide are crisp at level 0 and an even grey from level 2 on, so each vertex shows its level.
TEST_F(RenderTest, LevelsOfOnePageShareACallButNotAcrossWhatLiesBetween)
{
    Picture picture(512, 64);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = x / 2 % 2 ? BLACK : WHITE;
    const Asset<Sprite> stripes = Sprite::FromPicture(picture);
    const auto crisp = [&](float y) {
        // At the middles of pixels, a pixel apart.
        for (float x = -2.39f; x < 2.4f; x += 0.3f)
            if (std::abs(At({x, y}).r - At({x + 0.02f, y}).r) < 250)
                return false;
        return true;
    };

    Show(stripes, {0, 2});
    // At this scale a pixel spans 6.7 texels, which is level 2.7 and so past the point where the
    // stripes turn grey.
    const Ref<Node> small = Show(stripes, {0, 0.5f}, 0.3f);
    Draw();
    EXPECT_EQ(Renderer::DrawCalls(), 1);
    EXPECT_TRUE(crisp(2));
    EXPECT_TRUE(Alike(At({0, 0.5f}), {128, 128, 128, 255}));

    // The small stripes come after a square that overlaps both, so they must not join the big ones beneath it.
    Show(Content::Load<Sprite>("Square"), {0, 1})->Get<SpriteRenderer>()->SetOrder(1);
    small->Get<SpriteRenderer>()->SetOrder(2);
    Draw();
    EXPECT_EQ(Renderer::DrawCalls(), 3);
    EXPECT_TRUE(Alike(At({0, 0.5f}), {128, 128, 128, 255}));
    EXPECT_TRUE(Alike(At({0, 1.5f}), WHITE));
    // Measured at 2.2 because the square reaches up to y = 2 and hides the lower part of the big
    // stripes, which end at 2.32.
    EXPECT_TRUE(crisp(2.2f));
}

// What an opaque sprite hides is left out; whatever is not quite opaque, or lies in front, is still drawn.
TEST_F(RenderTest, CoversHideOnlyWhatIsBehindThemAndWholly)
{
    const Ref<SpriteRenderer> under =
        Make("{ SpriteRenderer: { sprite: Square, color: \"#FF0000\", order: 1 } }")->Get<SpriteRenderer>();
    const Ref<SpriteRenderer> cover = Make("{ scale: 20, SpriteRenderer: { sprite: Square } }")->Get<SpriteRenderer>();
    struct Case {
        int coverOrder;
        float coverAlpha;
        Pixel shown;
        int calls;
    };
    // Opaque in front, the cover leaves one sprite to draw. Half transparent, it needs the red one
    // beneath it, at a cost of two calls. Behind, both are drawn, and one call holds them as they
    // are opaque and share a page.
    for (const auto& [coverOrder, coverAlpha, shown, calls] :
         {Case{2, 1, WHITE, 1}, Case{2, 0.5f, {255, 128, 128, 255}, 2}, Case{0, 1, RED, 1}}) {
        cover->SetOrder(coverOrder);
        cover->SetColor({1, 1, 1, coverAlpha});
        Draw();
        EXPECT_TRUE(Alike(At({0, 0}), shown)) << coverOrder << " " << coverAlpha;
        // The small square doesn't reach (5, 5), so this shows the cover by itself over black.
        EXPECT_TRUE(Alike(At({5, 5}), Pixel::From({coverAlpha, coverAlpha, coverAlpha, 1})));
        EXPECT_EQ(Renderer::DrawCalls(), calls) << coverOrder << " " << coverAlpha;
    }
}

// The window keeps its last frame; only where an opaque picture covers all of it can the clear be left out.
TEST_F(RenderTest, TheWindowIsClearedUnlessAnOpaquePictureCoversItAll)
{
    const Ref<Node> node = Make("{ scale: 100, SpriteRenderer: { sprite: Square, color: '#FF0000' } }");
    const auto corner = [] {
        // OpenGL writes four bytes straight into the Pixel, so its channels must lie in the order
        // r, g, b, a.
        Pixel pixel;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel;
    };
    struct Case {
        float scale, alpha;
        Pixel shown;
    };
    // Order matters, as each case inherits the last frame. Half red over a leftover red would stay
    // 255 and not fall to 128, and the third case puts red in the corner again for the small
    // square to leave uncleared.
    for (const auto& [scale, alpha, shown] :
         {Case{100, 1, RED}, Case{100, 0.5f, {128, 0, 0, 255}}, Case{100, 1, RED}, Case{1, 1, BLACK}}) {
        node->SetScale(scale);
        node->Get<SpriteRenderer>()->SetColor({1, 0, 0, alpha});
        Renderer::DrawToWindow();
        EXPECT_TRUE(Alike(corner(), shown)) << scale << " " << alpha;
    }
}

TEST_F(RenderTest, MaskedAndTiltedEdgesAreSmooth)
{
    Make(R"(
children:
  - { position: [0, 4], rotation: 3, SpriteRenderer: { sprite: Square } }
  - { SpriteRenderer: { sprite: Square, masking: Inside }, children: [{ scale: 0.9, SpriteMask: { sprite: Disc } }] }
)");
    Draw();
    // Row 5 runs along the tilted top edge, which climbs some five pixels over this width. Row
    // 0.85 crosses the mask's circle of radius 0.9 at x = -0.3 and 0.3, so one grey on each side
    // makes two.
    for (const float y : {5.0f, 0.85f}) {
        int greys = 0;
        for (float x = -0.9f; x < 0.9f; x += 0.02f)
            greys += Alike(At({x, y}), {128, 128, 128, 255}, 110) ? 1 : 0;
        EXPECT_GE(greys, 2) << y;
    }
}

TEST_F(RenderTest, PagesLoadWhenDrawnAndGoWithTheirLastSprite)
{
    const std::size_t before = Texture::TotalBytes();
    Ref<Node> node = Show(Content::Load<Sprite>("Disc"));
    // A step without drawing must not load the page, even though a sprite on it is in the scene.
    Step();
    EXPECT_EQ(Texture::TotalBytes(), before);
    Draw();
    EXPECT_GT(Texture::TotalBytes(), before);
    node->Destroy();
    Step();
    EXPECT_EQ(Texture::TotalBytes(), before);

    // The page has to be gone by now, or the loaded one would be used and the broken file never
    // read. Two draws give one error, so a failed page isn't reported again each frame.
    std::ofstream(folder + "/page.png") << "not a picture";
    Show(Content::Load<Sprite>("Disc"));
    Draw();
    Draw();
    EXPECT_EQ(log.TakeErrors("page.png"), 1);
}

TEST_F(RenderTest, APageLongUndrawnLeavesTheCardAndReturnsWhenDrawn)
{
    const std::size_t before = Texture::TotalBytes();
    const Ref<Node> node = Show(Content::Load<Sprite>("Disc"));
    Draw();
    const std::size_t drawn = Texture::TotalBytes();
    const int uploads = Texture::Uploaded().count;
    ASSERT_GT(drawn, before);

    // Held but hidden, it stays a while, then goes.
    node->SetActive(false);
    // The limit lies between 9 and 11 seconds without a draw. The inactive node still holds its
    // sprite, so it is time and not the last reference that frees the page.
    StepSeconds(9);
    EXPECT_EQ(Texture::TotalBytes(), drawn);
    StepSeconds(2);
    EXPECT_EQ(Texture::TotalBytes(), before);

    node->SetActive(true);
    Draw();
    EXPECT_EQ(Texture::TotalBytes(), drawn);
    EXPECT_TRUE(Alike(At({0, 0}), WHITE));
    EXPECT_EQ(Texture::Uploaded().count, uploads + 1);
}

TEST_F(RenderTest, ACoveredPageStaysOnTheCardAndShowsWholeWhenUncovered)
{
    Picture black(8, 8);
    for (int y = 0; y < black.Height(); ++y)
        for (int x = 0; x < black.Width(); ++x)
            black.At(x, y) = BLACK;
    // Eight pixels at scale 40 make 3.2 units a side, enough to hide the disc, which is 2 across.
    const Ref<Node> cover = Show(Sprite::FromPicture(std::move(black)), Vec2(0), 40);
    cover->Get<SpriteRenderer>()->SetOrder(1);
    const Ref<Node> disc = Show(Content::Load<Sprite>("Disc"));

    // Never yet drawn, it may be read behind the cover, but shows only whole.
    Draw();
    cover->SetActive(false);
    Draw();
    EXPECT_TRUE(Alike(At({0, 0}), WHITE));

    // Covered for longer than a page is kept undrawn, it is still on the card.
    cover->SetActive(true);
    const int uploads = Texture::Uploaded().count;
    // Twelve seconds pass in all, but no more than six between draws, so being drawn over has to
    // count as use.
    for (int twice = 0; twice < 2; ++twice) {
        Draw();
        StepSeconds(6);
    }
    EXPECT_TRUE(Alike(At({0, 0}), BLACK));
    cover->SetActive(false);
    Draw();
    EXPECT_TRUE(Alike(At({0, 0}), WHITE));
    EXPECT_EQ(Texture::Uploaded().count, uploads);
}

TEST_F(RenderTest, APageOnlyAPhotoDrewLeavesTheCardAtTheEndOfTheFrame)
{
    const std::size_t before = Texture::TotalBytes();
    const Ref<Node> scene = Make(R"(
layer: Result
children:
  - { name: camera, active: false, Camera: { layers: [Result], capture: true } }
  - { SpriteRenderer: { sprite: Disc } }
)");
    const Asset<Texture> photo = scene->Find("camera")->Get<Camera>()->Capture(64, 64);
    EXPECT_TRUE(Alike(photo->GetPicture().At(32, 32), WHITE));
    const std::size_t photoBytes = sizeof(Pixel) * photo->Width() * photo->Height();
    // Both the photo and the page it was drawn from are held until the frame ends; then the page
    // goes, while the photo lives on through its reference.
    EXPECT_GT(Texture::TotalBytes(), before + photoBytes);
    Step();
    EXPECT_EQ(Texture::TotalBytes(), before + photoBytes);

    // Once the screen shows it, it stays.
    scene->SetLayer("Default");
    scene->Child(1).SetLayer("Default");
    Draw();
    const std::size_t shown = Texture::TotalBytes();
    // A second photo of a page the screen also uses must not mark that page for removal.
    scene->Find("camera")->Get<Camera>()->Capture(64, 64);
    Step();
    EXPECT_EQ(Texture::TotalBytes(), shown);
}

TEST_F(RenderTest, ParticlesPlayTheirDurationAndLiveOn)
{
    const Ref<Particles> particles = Make(R"(
Particles: { sprites: [Square], colors: ["#FF0000"], loop: false, duration: 0.5, burst: 3, rate: 9, life: 2,
             speed: 400, direction: 0, spread: 0, scale: 0.2, alphaOverLife: [1] }
)")
                                         ->Get<Particles>();
    StepSeconds(1);
    EXPECT_FALSE(particles->IsPlaying());
    // Three from the burst and four from the rate, as 9 a second for 0.5 seconds gives 4.5, of
    // which the whole ones count.
    EXPECT_EQ(particles->Count(), 7);
    Draw();
    // A speed of 400 pixels is 4 units a second, so after one second the burst is at x = 4. The
    // last particle left before 0.5 seconds and is already past x = 2, which leaves (1, 0) empty.
    EXPECT_TRUE(Alike(At({4, 0}), RED));
    EXPECT_TRUE(Alike(At({1, 0}), BLACK));
    StepSeconds(2);
    EXPECT_EQ(particles->Count(), 0);

    particles->loop = true;
    particles->Play();
    StepSeconds(3);
    EXPECT_TRUE(particles->IsPlaying());
    particles->SetNodeActive(false);
    EXPECT_EQ(particles->Count(), 0);
}

} // namespace
