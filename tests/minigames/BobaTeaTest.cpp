/*
 * Plays the bubble tea from the cup to the straw and checks the layers, the sounds and the drink
 * that arrives at the table. The tea's mask rises as tea and second layer are poured, then swings
 * of a held finger fade in the mixed colour until the straw step opens. CookUpTo() lets the bot
 * play as far as the step under test, while Pick() and Choose() make the choices that matter. One
 * test works on the colour table alone, and a fixture for other screen shapes watches the pouring
 * vessels.
 */
#include "core/character/SkeletonAnimController.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Skeleton.h"
#include "minigames/bobatea/BobaTeaController.h"
#include "stream/eating/BobaTeaFood.h"
#include "stream/eating/EatingTable.h"
#include "support/CookingTest.h"
#include "support/KitchenView.h"

#include <cmath>

using namespace GamePlay;

namespace {

class BobaTeaTest : public CookingTest {
protected:
    static Node& Part(std::string_view name) { return *Minigame().GetNode().Find(name); }
    static SpriteRenderer& Layer(std::string_view name) { return *Part(name).Get<SpriteRenderer>(); }

    void CookUpTo(int step)
    {
        Bot(*this).PlayOn([step] { return Minigame().Step() == step; });
    }

    // A point so many degrees from straight below the shake's pivot.
    static Vec2 AtSwing(float degrees) { return Vec2(0, 4.25f) + Affine::From(Vec2(0), degrees).Vector({0, -5}); }

    // Moves a finger that is down there.
    void SwingTo(float degrees)
    {
        // The shake needs some frames to catch up with the finger, so the rotation is read only
        // after 20 of them.
        Move(Bot::Pixel(AtSwing(degrees)));
        Step(20);
    }

    static bool IsShakeSounding()
    {
        // The voice is null when no source carries that id, which counts as silence.
        const Ref<AudioSource> voice = ::Sounds().GetAudioSourceById("Tea_shake");
        return voice && voice->IsPlaying();
    }
};

class EveryCup : public BobaTeaTest, public testing::WithParamInterface<int> {};

TEST_P(EveryCup, HoldsItsPiecesFitsThePictureAndReachesTheTable)
{
    const int cup = GetParam();
    // Always differs from the cup, so a step that used the wrong choice would show: cup 6 gives 7,
    // cup 7 gives 1 and cup 8 gives 2.
    const int other = cup % 7 + 1;
    StartCooking({Dish::BobaTea});
    Choose(cup);
    Pick(1);
    // Has to differ from the 1 just picked, or nothing would be replaced. Only cup 7, whose other
    // is 1, needs the 2.
    Choose(other == 1 ? 2 : other);
    Choose(other);
    Choose(1);
    // The first tea lifts the mask to -3.2 in most cups. Cups 3 and 6 stop higher, at 0.76 and
    // 0.88 of that depth. The second layer then brings it to 0 in every cup.
    EXPECT_NEAR(Part("teaMask").Position().y, cup == 3 ? -2.432f : cup == 6 ? -2.816f : -3.2f, 0.001f);
    Choose(1);
    EXPECT_EQ(Part("teaMask").Position().y, 0);
    CookUpTo(BobaTeaController::Straw);
    Choose(other);

    const BobaTeaFood& food = *Eating().bobaTeaFood;
    EXPECT_EQ(food.cupId, cup);
    EXPECT_EQ(food.frontCup->GetSprite()->Path(), "BobaTea/Cup/Front/" + std::to_string(cup));
    EXPECT_EQ(food.straw->GetSprite(), Layer("straw").GetSprite());
    // The mix lies halfway between the tea's colour and the second layer's.
    EXPECT_EQ(food.finalTea->GetColor(), Lerp(Layer("tea").GetColor(), Layer("gradient").GetColor(), 0.5f));
    const Rect inside{{-2.4f, -2}, {2.4f, 3}};
    for (const Ref<Node>& cube : food.ices->Children())
        EXPECT_TRUE(inside.Contains(cube->Position())) << cube->Position().x << ", " << cube->Position().y;

    const Picture& picture = Ui().photos.exportTex->GetPicture();
    EXPECT_GT(picture.At(picture.Width() / 2, picture.Height() * 2 / 3).a, 200);
    for (int x = 0; x < picture.Width(); ++x)
        ASSERT_EQ(picture.At(x, 0).a + picture.At(x, picture.Height() - 1).a, 0) << "the drink is cut off";
}

INSTANTIATE_TEST_SUITE_P(BobaTea, EveryCup, testing::Range(1, 9));

TEST_F(BobaTeaTest, PickingAnotherTeaPoursAgainFromEmpty)
{
    StartCooking({Dish::BobaTea});
    CookUpTo(BobaTeaController::Tea);
    Pick(1);
    StepSeconds(1.2f);
    EXPECT_THAT(Sounds(), testing::Contains("Sounds/Pour"));
    Pick(2);
    // -7.5 is the empty cup. It must be back there at once, already in the new tea's colour,
    // though the first pour had run for 1.2 seconds.
    EXPECT_EQ(Part("teaMask").Position().y, -7.5f);
    EXPECT_EQ(Layer("tea").GetColor(), Ui().gameplayData->steps[3].options[1].baseColor);
    StepSeconds(1.5f);
    EXPECT_FALSE(HasTarget("confirmBtn"));
    Confirm();
}

TEST_F(BobaTeaTest, FiveSwingsMixTheTea)
{
    StartCooking({Dish::BobaTea});
    CookUpTo(BobaTeaController::Shake);
    // A swing adds a fifth to the mixed tea's alpha, so 0.4 reads as 2. Rounding takes care of
    // float error.
    const auto shakes = [] { return std::lround(Layer("finalTea").Alpha() * 5); };
    StepSeconds(1);

    Bot(*this).Drag({0, 5}, {3, 5});
    EXPECT_EQ(Part("gameplay").Rotation(), 0) << "a drag above the cup does nothing";

    // Straight below the pivot: 4.25 less the arm of 5 is -0.75, a swing of 0 degrees.
    Bot(*this).Press({0, -0.75f});
    // The last swing crosses the middle within one frame.
    const std::pair<float, int> swings[] = {{7, 0}, {10, 1}, {4, 1}, {20, 1}, {2, 1}, {60, 2}, {-20, 3}};
    // A swing counts on getting far enough out, between 7 and 10 degrees, and the next one only
    // after a return to the middle. Coming back to 4 is not enough, so 20 adds nothing; coming
    // back to 2 is, so 60 makes the second. The cup itself stops at 40 degrees.
    for (const auto& [degrees, count] : swings) {
        SwingTo(degrees);
        EXPECT_EQ(shakes(), count) << degrees;
        EXPECT_NEAR(SignedDegrees(Part("gameplay").Rotation()), std::min(degrees, 40.0f), 0.5f);
    }
    EXPECT_TRUE(IsShakeSounding());

    Up();
    Step();
    EXPECT_FALSE(IsShakeSounding()) << "a lifted finger pauses the shaking";
    // The finger comes down where it left off, so the three swings made so far stay and no new one
    // is added. The two below make five.
    Bot(*this).Press(AtSwing(-20));
    SwingTo(-25);
    EXPECT_TRUE(IsShakeSounding()) << "and the next drag goes on with it";

    SwingTo(20);
    SwingTo(-20);
    EXPECT_EQ(Minigame().Step(), BobaTeaController::Shake);
    StepSeconds(0.4f);
    EXPECT_EQ(Minigame().Step(), BobaTeaController::Straw) << "with the finger still down";
    // The finger was never lifted, but once the straw step is open its moves must no longer turn
    // the cup.
    SwingTo(30);
    EXPECT_EQ(Part("gameplay").Rotation(), 0);
    EXPECT_FALSE(::Sounds().CheckPlayingSound("Tea_shake"));
}

// Relative luminance, as screens show it.
float Luminance(const Color& color)
{
    // Undoes the screen's gamma. A channel of 0.5 gives only about 0.21, so averaging the raw
    // values would make colours seem far brighter than they look.
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

// Behind the glass's shine a pale mix reads as an empty cup, in the kitchen and on the table: each mix keeps a
// contrast of 2 to white.
TEST_F(BobaTeaTest, EveryTeaShakenWithEveryLayerStandsOutFromTheGlass)
{
    constexpr float MIN_CONTRAST = 2;
    const Asset<GameplayDataSO> table = LoadGameplayData(Dish::BobaTea);
    const auto& steps = table->steps;
    for (const GameplayOptionData& tea : steps[BobaTeaController::Tea - 1].options)
        for (const GameplayOptionData& layer : steps[BobaTeaController::SecondLayer - 1].options) {
            // The same halfway mix that EveryCup finds in the served drink. A contrast of 2 means
            // a luminance of at most 1.05 / 2 - 0.05 = 0.475.
            const Color mix = Lerp(tea.baseColor, layer.baseColor, 0.5f);
            EXPECT_GE(1.05f / (Luminance(mix) + 0.05f), MIN_CONTRAST)
                << tea.thumbnail->Path() << " with " << layer.thumbnail->Path();
        }
}

} // namespace

namespace {

class BobaTeaOnEveryShape : public BobaTeaTest, public testing::WithParamInterface<PhoneShape> {
protected:
    BobaTeaOnEveryShape()
    {
        // The shape has to be set before cooking starts, as Restart() begins the game anew.
        Restart({.width = GetParam().width, .height = GetParam().height});
        StartCooking({Dish::BobaTea});
    }
};

// The teapot and the jug tip over the cup in view, and never over the step bar or the request button.
TEST_P(BobaTeaOnEveryShape, EveryPourKeepsClearOfTheHud)
{
    using namespace KitchenView;
    const Skeleton& props = *Ui().anim->GetNode().Get<Skeleton>();
    constexpr float FRAME = 1 / 60.0f, TIPPED = 0.45f, RIGHTED = 2.1f, GONE = 2.75f;
    // Tea comes before the second layer, and the Confirm() at the end of the loop leads from one
    // to the other.
    for (const int step : {BobaTeaController::Tea, BobaTeaController::SecondLayer}) {
        CookUpTo(step);
        Pick(1);
        const Rect seen = Seen(), bar = Bar(), button = RequestButton();
        for (float at = 0; at < GONE; at += FRAME) {
            if (const std::optional<Shown> vessel = ShownOn(props, "bobaVessel")) {
                EXPECT_FALSE(vessel->Meets(bar)) << "over the step bar at " << at << " in step " << step;
                EXPECT_FALSE(vessel->Meets(button)) << "over the request button at " << at << " in step " << step;
                // The vessel may come from and go out of view; only while it is tipped must it be
                // seen whole. The HUD is off limits throughout.
                if (at > TIPPED && at < RIGHTED) {
                    EXPECT_TRUE(Inside(seen, vessel->Bounds())) << "out of view at " << at << " in step " << step;
                }
            }
            Step();
        }
        Confirm();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BobaTeaOnEveryShape, KitchenView::WIDEST_TO_NARROWEST);

} // namespace
