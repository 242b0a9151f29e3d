/*
 * Checks which contacts and triggers colliders report, which of them a press finds, and what
 * shapes they take from sprites and outlines. A Witness component writes each event it hears as
 * short text, and a test takes that text after some steps and compares it whole, so a missing,
 * doubled or misordered event shows. The fixture puts one trigger, the mouth, at the origin before
 * each test, and most food is made to overlap it. The last test leaves nodes aside and splits
 * random polygons.
 */
#include "engine/base/Random.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

#include <cmath>
#include <fstream>

namespace {

// Writes down what its node meets.
class Witness : public Component, public ContactListener {
public:
    // It starts as a function that does nothing, so it can be called without a check.
    std::function<void(Collider&)> onEnter = [](Collider&) {};

    // Taking also empties the record, so each call tells only what happened since the one before.
    std::string Take() { return std::exchange(_heard, {}); }

    void OnContactEnter(Collider& other) override { Note("hit ", other); }
    void OnContactExit(Collider& other) override { Note("left ", other); }
    void OnTriggerExit(Collider& other) override { Note("-", other); }
    void OnTriggerEnter(Collider& other) override
    {
        // The note comes first, so an entry is on record even if onEnter throws or destroys this
        // witness's node.
        Note("+", other);
        onEnter(other);
    }

private:
    void Note(const char* what, const Collider& other) { _heard += what + other.GetNode().Name() + ";"; }

    std::string _heard;
};

class ColliderTest : public EngineTest {
protected:
    static Ref<Node> MakeFood() { return Make("{ name: food, position: [1.2, 0], BoxCollider: { size: 1 } }"); }

    // Gives an empty name when nothing pressable lies at the point.
    static std::string NameAt(Vec2 point, LayerMask layers = ~LayerMask(0))
    {
        const auto collider = Physics::PressableAt(point, layers);
        return collider ? collider->GetNode().Name() : "";
    }

    // Member initialisers run after the base class is built, so the engine is there to make the
    // node.
    const Ref<Witness> mouth = Make("{ name: mouth, CircleCollider: { radius: 1, trigger: true } }")->Add<Witness>();
};

TEST_F(ColliderTest, TriggersNeedNoBodyAndFollowTheirNodes)
{
    const Ref<Node> food = MakeFood();
    const auto eaten = food->Add<Witness>();
    // The food spans 0.7 to 1.7 across and the mouth reaches 1, so they overlap from the start,
    // though neither has a Body.
    Step(10);
    EXPECT_EQ(mouth->Take(), "+food(Clone);");
    EXPECT_EQ(eaten->Take(), "+mouth(Clone);");

    food->SetPosition({3, 0});
    Step(2);
    EXPECT_EQ(mouth->Take(), "-food(Clone);");
    // From its place at 3 the food grows to span 0.5 to 5.5 and reaches the mouth again without
    // moving.
    food->SetScale(5);
    Step(2);
    EXPECT_EQ(mouth->Take(), "+food(Clone);");
    // A collider scaled to nothing touches nothing, even in the middle of the mouth.
    food->SetScale(0);
    food->SetPosition({0, 0});
    Step(2);
    EXPECT_EQ(mouth->Take(), "-food(Clone);");
}

TEST_F(ColliderTest, EveryWayOfLeavingRaisesOneExitAtOnce)
{
    const std::function<void(Node&)> ways[] = {
        [](Node& food) { food.Get<Collider>()->SetEnabled(false); },
        [](Node& food) { food.Get<Collider>()->Remove(); },
        [](Node& food) { food.SetActive(false); },
        [](Node& food) { food.Destroy(); },
        [this](Node&) { mouth->SetNodeActive(false); },
    };
    for (const auto& leave : ways) {
        const Ref<Node> food = MakeFood();
        Step(2);
        // No step runs between leaving and taking the notes, so the exit must be raised inside the
        // call itself. The steps after it show that it isn't raised again.
        leave(*food);
        EXPECT_EQ(mouth->Take(), "+food(Clone);-food(Clone);");
        Step(2);
        EXPECT_EQ(mouth->Take(), "");
    }
}

TEST_F(ColliderTest, AListenerMayDestroyAnythingOrThrow)
{
    const Ref<Node> first = MakeFood(), second = MakeFood();
    // The first entry destroys both foods, so the one that entered gets its exit and the other is
    // never announced. The exception ends up as one error in the log and doesn't stop the steps.
    mouth->onEnter = [&](Collider&) {
        first->Destroy();
        second->Destroy();
        throw std::runtime_error("choked");
    };
    Step(4);
    EXPECT_EQ(mouth->Take(), "+food(Clone);-food(Clone);");
    EXPECT_EQ(log.TakeErrors("choked"), 1);

    // Here the listener destroys its own node while a second food is still waiting to be reported.
    mouth->onEnter = [this](Collider&) { mouth->GetNode().Destroy(); };
    MakeFood();
    MakeFood();
    Step(4);
    EXPECT_FALSE(mouth);
}

TEST_F(ColliderTest, ABodyFallsThroughATriggerAndHitsAConcaveWallOnce)
{
    // The top of the bowl dips to a notch in the middle, so the shape isn't convex and the ball
    // can touch both slopes. It still has to count as one hit.
    Make("{ name: bowl, position: [0, -5], PolygonCollider: { points: [[-3, 0], [-3, -2], [3, -2], [3, 0], "
         "[0, -1]] } }");
    const Ref<Node> ball = Make("{ name: ball, position: [0, 3], Body: {}, CircleCollider: {} }");
    const auto witness = ball->Add<Witness>();
    StepSeconds(3);
    EXPECT_EQ(witness->Take(), "+mouth(Clone);-mouth(Clone);hit bowl(Clone);");
    ball->SetPosition({20, 0});
    Step(4);
    EXPECT_EQ(witness->Take(), "left bowl(Clone);");
}

TEST_F(ColliderTest, APressFindsWhatIsDrawnOnTop)
{
    // The cover is drawn above all but isn't pressable, so it never answers. Turned by 90 degrees
    // about its node, the late box stands upright from y 0 to 4 and x -0.5 to 0.5, so (0, 2) is
    // inside it and (2, 0) is not.
    const Ref<Node> table = Make(R"(
children:
  - { name: high, SpriteRenderer: { order: 5 }, CircleCollider: { radius: 1, pressable: true } }
  - { name: early, BoxCollider: { size: 6, pressable: true } }
  - { name: late, layer: Food, rotation: 90, BoxCollider: { size: [4, 1], offset: [2, 0], pressable: true } }
  - { name: cover, SpriteRenderer: { order: 9 }, BoxCollider: { size: 20 } }
)");
    EXPECT_EQ(NameAt({0, 0.5f}), "high");
    EXPECT_EQ(NameAt({0, 0.5f}, LayerNamed("Food")), "late");
    EXPECT_EQ(NameAt({0, 2}), "late");
    EXPECT_EQ(NameAt({2, 0}), "early");
    EXPECT_EQ(NameAt({4, 0}), "");
    ASSERT_EQ(Physics::Pressables().size(), 3u);
    EXPECT_EQ(Physics::Pressables()[1]->GetNode().Name(), "late");

    // Neither early nor late has a renderer, so their order among siblings decides, and early now
    // comes after late.
    table->Find("early")->MakeLastSibling();
    table->Find("high")->SetActive(false);
    EXPECT_EQ(NameAt({0, 0.5f}), "early");
}

TEST_F(ColliderTest, ABoxWithoutASizeFitsItsSprite)
{
    const Ref<Node> node = Make("{ position: [5, 5], scale: 2, SpriteRenderer: {}, BoxCollider: {} }");
    EXPECT_TRUE(node->Get<Collider>()->WorldShape().IsEmpty());
    node->Get<SpriteRenderer>()->SetSprite(Sprite::FromPicture(Picture(100, 50), {0.5f, 0}));
    // A hundred pixels make one unit, so the picture is 1 by 0.5 and doubles to 2 by 1. With the
    // pivot at the middle of its lower edge, it reaches from (4, 5) to (6, 6).
    EXPECT_TRUE(Near(node->Get<Collider>()->WorldBounds().min, {4, 5}));
    EXPECT_TRUE(Near(node->Get<Collider>()->WorldBounds().max, {6, 6}));
}

TEST_F(ColliderTest, APolygonTakesItsSpritesOutlineHollowIncluded)
{
    std::ofstream(dataFolder.Path() + "/sprites.json") << R"({
        "pages": [{"file": "never drawn", "width": 200, "height": 200}],
        "sprites": {"Cup": {"page": 0, "rect": [0, 0, 200, 200], "size": [200, 200], "trim": [0, 0, 200, 200],
            "pivot": [0.5, 0.5],
            "outline": [[[-100, 100], [-80, 100], [-80, -80], [80, -80], [80, 100], [100, 100], [100, -100],
                         [-100, -100]]]}}})";
    Content::SetFolder(dataFolder.Path());
    const Shape cup = Make("{ SpriteRenderer: { sprite: Cup }, PolygonCollider: {} }")->Get<Collider>()->WorldShape();
    // The walls lie between 0.8 and 1 from the middle and the floor below -0.8. A hull around the
    // outline would wrongly take in the hollow at (0, 0) and the open top at (0, 0.9).
    for (const Vec2 inGlass : {Vec2(-0.9f, 0.9f), Vec2(0, -0.9f), Vec2(0.9f, 0)})
        EXPECT_TRUE(cup.Contains(inGlass));
    for (const Vec2 inAir : {Vec2(0, 0), Vec2(0, 0.9f), Vec2(1.1f, 0)})
        EXPECT_FALSE(cup.Contains(inAir));
}

TEST_F(ColliderTest, ConvexPiecesCoverJaggedOutlinesExactly)
{
    for (int round = 0; round < 50; ++round) {
        Polygon star;
        const int count = Random::Int(5, 40);
        for (int i = 0; i < count; ++i) {
            // Odd rounds run counterclockwise and even ones clockwise, so both windings are split.
            // The first five rounds keep one radius and give regular polygons, the later ones are
            // jagged.
            const float angle = (round % 2 ? 360 : -360) * RADIANS_PER_DEGREE * i / count;
            star.push_back(Vec2(std::cos(angle), std::sin(angle)) * (round < 5 ? 2 : Random::Float(1, 3)));
        }
        // A point in the middle of the closing edge and a repeat of the first point add a straight
        // corner and an edge of no length.
        star.push_back((star.back() + star.front()) * 0.5f);
        star.push_back(star.front());

        float area = 0;
        for (const Polygon& piece : SplitConvex(star, 8)) {
            ASSERT_LE(piece.size(), 8u);
            for (std::size_t i = 0; i < piece.size(); ++i)
                ASSERT_GE(Turn(piece[i], piece[(i + 1) % piece.size()], piece[(i + 2) % piece.size()]), 0);
            // No piece may turn clockwise, so each is convex, and their areas must add up to the
            // whole. A gap or an overlap would change the sum.
            area += SignedArea(piece);
        }
        // A clockwise outline has a negative area, hence the absolute value.
        EXPECT_NEAR(area, std::abs(SignedArea(star)), 1e-3f);
    }
}

} // namespace
