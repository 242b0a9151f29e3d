/*
 * Checks the small helpers that the rest of the game leans on: text formatting and parsing, the
 * choice of picture format, the singleton kinds and the object pool. The text tests are plain
 * calls with expected results. The others run on the CoreTest fixture, because they need nodes, a
 * device, frames or the log.
 */
#include "core/foundation/Extensions.h"
#include "core/foundation/SkeletonNames.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/render/RenderFormats.h"
#include "support/CoreTest.h"

#include <gmock/gmock.h>

using namespace Extensions;
using testing::ElementsAre;

namespace {

using FoundationTest = CoreTest;

// Three empty types, one for each singleton base, so that the instance of one test type cannot be
// mistaken for that of another.
struct Manager : KSingleton<Manager> {};
struct Lazy : Singleton<Lazy> {};
struct Service : KestovaSDK::KS_Singleton<Service> {};

TEST(ExtensionsTest, TextsComeOutAsExpected)
{
    // Some rounding goes upwards: 1234 becomes 1.24K and 0.4 seconds becomes 00:01. Truncate
    // counts characters, not bytes, so "crè" keeps its two-byte letter. A skin name without a
    // colon reads as "default", while one with nothing after the colon stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {ConvertIntergerToString(1234067), "1,234,067"},
        {ConvertIntToMoneyStringValue(999), "999"},
        {ConvertIntToMoneyStringValue(1234), "1.24K"},
        {ConvertIntToMoneyStringValue(1500), "1.5K"},
        {ConvertIntToMoneyStringValue(1200000), "1,200K"},
        {ConvertFloatToTimeString(0.4f), "00:01"},
        {ConvertFloatToTimeString(-3), "00:00"},
        {ConvertFloatToTimeString(3599), "60:00"},
        {Truncate("crème", 3), "crè"},
        {StandardizedSkinAndAnim(" N:_Boil. "), "Boil"},
        {StandardizedSkinAndAnim("Boil"), "default"},
        {StandardizedSkinAndAnim("a:b:c"), "b"},
        {StandardizedSkinAndAnim("N:"), ""},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(ExtensionsTest, OnlyWholeNumbersParse)
{
    EXPECT_THAT(*ConvertStringToInts(" 5 /-2", '/'), ElementsAre(5, -2));
    // One bad piece fails the whole text, and an empty text is a failure, not an empty list. The
    // last case does not fit in an int.
    for (const char* text : {"", "5/", "5/x", "1.5", "99999999999"})
        EXPECT_FALSE(ConvertStringToInts(text, '/')) << text;
}

TEST(ExtensionsTest, AnimationsAreGroupedByTheirSkeleton)
{
    // The letter before the colon picks the group, once spaces and underscores around it are
    // dropped. X belongs to no group, so Lost disappears instead of landing in a default one.
    const auto groups = StandardizedAnim({{true, "M: Lift"}, {false, "X:Lost"}, {false, "_B:Fill"}});
    EXPECT_TRUE(groups.nAmims.empty());
    EXPECT_THAT(groups.mAnims, ElementsAre(testing::FieldsAre(true, "Lift")));
    EXPECT_THAT(groups.bAnims, ElementsAre(testing::FieldsAre(false, "Fill")));
}

TEST_F(FoundationTest, PicturesAreDrawnInTheRichestFormatTheDeviceTakes)
{
    // Every device of our graphics level draws into 8 bits a channel, so the answer is that or better.
    ASSERT_TRUE(CanRenderTo(RenderFormat::Rgba8));
    const RenderTextureFormat format = GetRenderTextureFormat();
    // The expectation asks the device too, so the test holds on machines with and without 16-bit
    // targets.
    EXPECT_EQ(format, CanRenderTo(RenderFormat::Rgba16) ? RenderTextureFormat::ARGB64 : RenderTextureFormat::ARGB32);
}

TEST_F(FoundationTest, EachKindOfSingletonKeepsItsOwnRule)
{
    // Asking for a Manager does not create one.
    EXPECT_FALSE(Manager::Instance());
    const Ref<Manager> first = Node::Create("first")->Add<Manager>();
    // The later one is moved to the front of the scene, so that a lookup in scene order would find
    // it. The first to arrive must keep the role.
    Node::Create("second")->Add<Manager>()->GetNode().MakeFirstSibling();
    EXPECT_TRUE(Manager::Instance() == first);

    // Asking is enough here: the node is created on demand and named after the type.
    EXPECT_EQ(Lazy::Instance()->GetNode().Name(), "_SingleBehaviour_<Lazy>");

    // The first call creates the service. Once its node is gone, asking again must give nothing,
    // not a new one.
    Service::Instance()->GetNode().Destroy();
    Step();
    EXPECT_FALSE(Service::Instance());
}

TEST_F(FoundationTest, ThePoolReusesEachCopyOnceAndForgetsDeadOnes)
{
    const Template bubble(Data::Parse("name: Bubble", "test"));
    const Ref<Node> oldScreen = Node::Create("old"), screen = Node::Create("new");
    const Ref<Node> doomed = ObjectPoolManager::SpawnObject(bubble, oldScreen);
    const Ref<Node> kept = ObjectPoolManager::SpawnObject(bubble, screen);
    // The second return of kept is deliberate: the pool must hold it only once.
    for (const Ref<Node>& copy : {doomed, kept, kept})
        ObjectPoolManager::ReturnObjectToPool(*copy);
    // Takes doomed with it while the pool still knows that copy. No Step follows, so the pool has
    // to pass over it at once.
    oldScreen->Destroy();

    EXPECT_TRUE(ObjectPoolManager::SpawnObject(bubble, screen) == kept);
    EXPECT_TRUE(kept->IsActive());
    // Had the double return been stored twice, this spawn would hand out a copy that is already in
    // use.
    EXPECT_FALSE(ObjectPoolManager::SpawnObject(bubble, screen) == kept);

    // The screen never came from the pool, so it is refused with a warning and stays active.
    ObjectPoolManager::ReturnObjectToPool(*screen);
    EXPECT_EQ(log.TakeWarnings("not pooled: new"), 1);
    EXPECT_TRUE(screen->IsActive());
}

} // namespace
