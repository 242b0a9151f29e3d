/*
 * Drops, slides, shakes, freezes and rebuilds physics bodies, and checks where they end up and how
 * fast they move. The cup tests share one template and two helpers: ShakeCup drives the cup
 * through a seeded run, and StepInsideCup checks the ice after each frame on the way. The other
 * tests build one or two nodes and compare them with results worked out by hand. A frame here
 * lasts 1/60 s and a physics step 0.02 s, which the expected numbers rest on.
 */
#include "engine/physics/Body.h"

#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace {

// Thin walls, far off screen, with four cubes above it that overlap one another.
constexpr const char* CUP = R"(
position: [10.8, 0]
scale: 0.86
children:
  - name: glass
    PolygonCollider:
      points: [[-2.9, 4], [-2.2, -4.6], [-1.8, -5], [1.8, -5], [2.2, -4.6], [2.9, 4],
               [2.8, 4], [2.1, -4.55], [1.75, -4.9], [-1.75, -4.9], [-2.1, -4.55], [-2.8, 4]]
  - name: ices
    active: false
    children:
      - &ice { position: [-1.68, 4.11], scale: 0.92, Body: { gravityScale: 4 }, BoxCollider: { size: 1.8 } }
      - { <<: *ice, position: [-0.013, 4.539] }
      - { <<: *ice, position: [1.759, 4.356] }
      - { <<: *ice, position: [-0.16, 3.07] }
)";

class BodyTest : public EngineTest {
protected:
    // Positions are relative to the cup, so the same limits hold however it is moved, turned,
    // scaled or mirrored. A cube is 1.8 * 0.92 = 1.656 wide, so lying flat on the inner floor at
    // -4.9 its centre is near -4.07; the limit of -4.3 leaves little room to sink. A failed
    // assertion ends only this helper, not its caller.
    void StepInsideCup(const Ref<Node>& cup, int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            for (const auto& ice : cup->GetAllInChildren<Body>()) {
                const Vec2 at = ice->GetNode().Position();
                ASSERT_TRUE(std::abs(at.x) < 2.4f && at.y > -4.3f && at.y < 4) << at.x << ", " << at.y;
                ASSERT_LT(Length(ice->Velocity()), 15);
            }
        }
    }

    // Fills, slides and shakes a cup, and returns where its ice ends up.
    std::vector<Vec2> ShakeCup(Vec2 mirror = Vec2(1))
    {
        // The forces and the pauses between swings are random, so two runs can only match if both
        // start from the same seed.
        Random::Seed(7);
        const Ref<Node> cup = Make(CUP);
        cup->SetScale(cup->Scale() * mirror);
        // The ice wakes only after the cup has its final scale, so the bodies begin in the
        // mirrored cup.
        cup->Find("ices")->SetActive(true);
        StepSeconds(2);
        cup->TweenX(0, 0.25f);
        StepInsideCup(cup, 30);

        for (int swing = 0; swing < 20; ++swing) {
            // The angle jumps by 80 degrees at once, without a tween, so the walls sweep straight
            // through where the ice was.
            cup->SetRotation(swing % 2 ? 40 : -40);
            for (const auto& ice : cup->GetAllInChildren<Body>()) {
                ice->gravityScale = 1.5f;
                ice->AddForce({Random::Float(-130, 130), 130});
            }
            StepInsideCup(cup, Random::Int(1, 25));
        }
        cup->TweenRotation(0, 0.3f);
        StepInsideCup(cup, 300);

        std::vector<Vec2> places;
        for (const auto& ice : cup->GetAllInChildren<Body>()) {
            EXPECT_LT(Length(ice->Velocity()), 0.05f) << "the ice comes to rest";
            places.push_back(ice->GetNode().Position());
        }
        // A caller may shake a second cup in the same engine, and this one would stand in its way.
        cup->Destroy();
        return places;
    }
};

TEST_F(BodyTest, IceStaysInACupThatIsSlidAndSwung)
{
    ShakeCup();
    ShakeCup({-1, 1});
}

TEST(BodyRunTest, ARunRepeatsExactly)
{
    // Each Game is a whole fixture that dies at the end of its statement, so the second run starts
    // with a new engine. The fixture is abstract until TestBody is defined, and the using line
    // opens the protected helper.
    struct Game : BodyTest {
        using BodyTest::ShakeCup;
        void TestBody() override {}
    };
    const std::vector<Vec2> first = Game().ShakeCup();
    EXPECT_EQ(Game().ShakeCup(), first);
}

TEST_F(BodyTest, ShrinkingACupToNothingAndBackLosesNoIce)
{
    const Ref<Node> cup = Make(CUP);
    cup->Find("ices")->SetActive(true);
    StepSeconds(3);
    // The cup goes to nothing, nearly nothing, flat and back to its first scale, and the ice has
    // to keep its place relative to the cup throughout.
    for (const Vec2 scale : {Vec2(0), Vec2(1e-4f), Vec2(1, 0), Vec2(0.86f)}) {
        cup->SetScale(scale);
        StepInsideCup(cup, 20);
    }
}

TEST_F(BodyTest, GravityIsScaledAndAForceActsForOneStepOnAMassOfOne)
{
    const auto falling = Make("Body: { gravityScale: 4 }")->Get<Body>();
    const auto pushed =
        Make("{ position: [50, 0], Body: { gravityScale: 0 }, CircleCollider: { radius: 3 } }")->Get<Body>();
    pushed->AddForce({100, 50});
    StepSeconds(1);
    EXPECT_TRUE(Near(falling->Velocity(), {0, -4 * 9.81f}));
    // With a mass of one, a force of (100, 50) over a single step of 0.02 s gives (2, 1). Were it
    // kept for the whole second, the speed would be fifty times that.
    EXPECT_TRUE(Near(pushed->Velocity(), {2, 1}));
}

TEST_F(BodyTest, EveryFrameShowsTheSameStrideThoughStepsAreFewer)
{
    const Ref<Node> node = Make("Body: { gravityScale: 0 }");
    node->Get<Body>()->SetVelocity({6, 0});
    Step(2);
    for (int frame = 0; frame < 20; ++frame) {
        const Vec2 before = node->Position();
        Step();
        // At speed 6, a frame of 1/60 s covers 0.1. Steps of 0.02 s cover 0.12, so showing bare
        // step positions would give frames of 0.12 and now and then one of 0.
        EXPECT_TRUE(Near(node->Position() - before, {0.1f, 0}));
    }
}

TEST_F(BodyTest, CodeCanPlaceFreezeAndRebuildABody)
{
    const Ref<Node> floor = Make("{ position: [0, -1], BoxCollider: { size: [20, 2] } }");
    const Ref<Node> ball = Make("{ position: [0, 3], scale: 2, Body: {}, CircleCollider: {} }");
    StepSeconds(2);
    // The floor's top is at 0, and the ball's radius doubles to 1 with its scale.
    EXPECT_TRUE(Near(ball->Position(), {0, 1}, 0.02f));

    ball->Get<Body>()->Remove();
    ball->Get<Collider>()->Remove();
    ball->SetPosition({5, 3});
    ball->Add<BoxCollider>()->size = Vec2(0.5f);
    const auto body = ball->Add<Body>();
    StepSeconds(2);
    // The new box is 0.5 * 2 = 1 high, so its centre rests at 0.5.
    EXPECT_TRUE(Near(ball->Position(), {5, 0.5f}, 0.02f));

    ball->SetPosition({-5, 8});
    StepSeconds(0.5f);
    body->type = BodyType::Static;
    const Vec2 frozen = ball->Position();
    // Half a second of falling covers 0.5 * 9.81 * 0.25, about 1.2, down from 8.
    EXPECT_TRUE(Near(frozen, {-5, 6.8f}, 0.1f));
    StepSeconds(0.5f);
    EXPECT_EQ(ball->Position(), frozen);

    body->type = BodyType::Dynamic;
    // A bounce of 1 gives back the speed of the fall, so 2.2 s are enough to drop and climb above
    // 6 again. The change has to reach a collider that is already in the world.
    floor->Get<Collider>()->material.bounce = 1;
    StepSeconds(2.2f);
    EXPECT_GT(ball->Position().y, 6);
    floor->Get<Collider>()->SetEnabled(false);
    StepSeconds(2);
    // The floor's underside is at -2, so the ball can only be there if it fell through.
    EXPECT_LT(ball->Position().y, -2);
}

} // namespace
