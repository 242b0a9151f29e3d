/*
 * Checks what the dishes' minigames have in common: the table's height, the option bar, picking
 * and confirming, the progress display, the request popup and the completion screen. Most cases
 * start a boba tea, act by tapping named targets, let game time run and then look at the live
 * nodes and at the saved progress. Waiting matters here, since buttons become tappable some time
 * after the pick or screen that brings them. The parameterised suite at the end cooks each dish on
 * several phone shapes and compares the measured size of the food with that on the first shape.
 */
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "minigames/base/OptionBar.h"
#include "minigames/hud/CompleteScreen.h"
#include "minigames/hud/GameScreen.h"
#include "stream/overlay/DonationPopup.h"
#include "support/CookingTest.h"

using namespace GamePlay;
using testing::ElementsAre;

namespace {

class MinigameBaseTest : public CookingTest {
protected:
    static OptionBar& Bar() { return *Minigame().GetNode().GetInChildren<OptionBar>(); }

    // The table indices of the buttons on offer, or of those on which a badge shows.
    static std::vector<int> Offered(std::string_view badge = "icon")
    {
        // The indices come out in the order of the bar, not of the table, so the result shows how
        // the options were sorted. A badge inside a hidden button doesn't count, because the whole
        // chain of parents has to be active.
        std::vector<int> indices;
        for (const auto& item : Bar().items)
            if (item->GetNode().Find(badge)->IsActiveInTree())
                indices.push_back(item->Option().index);
        return indices;
    }
};

TEST_F(MinigameBaseTest, EachKitchenStandsItsTableAtItsOwnHeight)
{
    // Heights for a 9:16 screen; none hides the table. The bingsu's own test follows its rising table.
    const struct {
        Dish dish;
        // Empty when the kitchen switches the shared table off.
        std::optional<float> tableY;
    } kitchens[] = {{Dish::Tanghulu, {}},  {Dish::Burger, -8.0f},   {Dish::SpicyNoodle, {}},
                    {Dish::Curry, -4.74f}, {Dish::IceCream, -8.0f}, {Dish::BobaTea, -8.0f}};
    for (const auto& [dish, tableY] : kitchens) {
        StartCooking({dish});
        const Node& table = Ui().stage.table->GetNode();
        EXPECT_EQ(table.IsActive(), tableY.has_value()) << EnumName(dish);
        if (tableY) {
            EXPECT_NEAR(table.Position().y, *tableY, 0.001f) << EnumName(dish);
        }
    }
}

TEST_F(MinigameBaseTest, TheBarListsFreeOptionsFirstMarksTheRequestAndStartsAfreshEachTime)
{
    StartCooking({Dish::BobaTea});
    Pick(8);
    // A copy, so the costs and the thumbnail set below don't reach the game's own table.
    std::vector<GameplayOptionData> options = Ui().gameplayData->steps[0].options;
    options.resize(4);
    options[0].cost = options[2].cost = 100;
    options[1].miniThumbnail = options[0].thumbnail;
    // Whatever a button went through before, a new step offers it plain and tappable.
    BaseGameplayOptionItem& reused = *Bar().items[0];
    reused.GetNode().Get<Button>()->SetEnabled(false);
    reused.GetNode().Find("icon")->Get<Image>()->SetColor(Color::White(0.4f));

    Bar().SetItemData(1, options, options[2]);
    StepSeconds(0.5f);
    EXPECT_TRUE(reused.GetNode().Get<Button>()->IsEnabled());
    EXPECT_EQ(reused.GetNode().Find("icon")->Get<Image>()->GetColor(), Color::White());
    // Options 1 and 3 are free and come first; 0 and 2 cost 100 and follow. Within each group the
    // table's order is kept.
    EXPECT_THAT(Offered(), ElementsAre(1, 3, 0, 2));
    // The request was options[2], which now stands last: the mark goes with the option, not with
    // its place in the bar.
    EXPECT_THAT(Offered("likeGO"), ElementsAre(2));
    EXPECT_THAT(Offered("miniIcon"), ElementsAre(1));
    EXPECT_TRUE(HasTarget("option1"));

    // With thirty copies on the list, the number on offer has to equal the number of buttons in
    // the bar. No request is given and options[0] got no small picture, so both badges from the
    // round before must be gone.
    Bar().SetItemData(1, std::vector(30, options[0]), {});
    EXPECT_EQ(Offered().size(), Bar().items.size());
    EXPECT_THAT(Offered("likeGO"), ElementsAre());
    EXPECT_THAT(Offered("miniIcon"), ElementsAre());
}

TEST_F(MinigameBaseTest, OnlyTheConfirmedPickOfAStepCounts)
{
    StartCooking({Dish::BobaTea});
    // The request is for options[1] of the second step, which is button 2. The test picks that
    // button first but confirms button 3, so the request must stay open.
    Db().requests.ReceiveDonatedMission(Ui().gameplayData->steps[1].options[1]);
    Choose(1);

    Pick(2);
    Until("confirmBtn");
    Pick(2);
    EXPECT_TRUE(HasTarget("confirmBtn")) << "picking the same again does nothing";
    Pick(3);
    // Changing the pick takes the confirm button away until the new one is ready.
    EXPECT_FALSE(HasTarget("confirmBtn"));
    Confirm();
    EXPECT_FALSE(Db().requests.CheckIsDoneDonatedMission());
    ASSERT_EQ(Minigame().ChosenOptions().size(), 2u);
    // Index 2 is button 3, the one that was confirmed.
    EXPECT_EQ(Minigame().ChosenOptions()[1].index, 2);

    Db().requests.ReceiveDonatedMission(Ui().gameplayData->steps[2].options[1]);
    Choose(2);
    EXPECT_TRUE(Db().requests.CheckIsDoneDonatedMission());
}

TEST_F(MinigameBaseTest, ALateConfirmOrAButtonOfTheLastStepDoesNothing)
{
    StartCooking({Dish::BobaTea});
    Choose(1);
    // Each ice pick starts a wait of its own, and the first must not speak for the second.
    Pick(1);
    Pick(2);
    // Long enough for a leftover wait of the first pick to show itself, but too short for the
    // second pick's own.
    StepSeconds(0.4f);
    EXPECT_FALSE(HasTarget("confirmBtn"));
    Confirm();
    StepSeconds(1);
    EXPECT_FALSE(HasTarget("confirmBtn"));

    Bot(*this).PlayOn([] { return Minigame().Step() == 7; });
    Tap("option2");
    Tap("option3");
    // A tap on a button left over from the step before must not select anything, and so can't
    // bring the confirm button back later either.
    EXPECT_FALSE(Minigame().SelectedItem());
    StepSeconds(2);
    EXPECT_FALSE(HasTarget("confirmBtn"));
}

TEST_F(MinigameBaseTest, ProgressFollowsTheSteps)
{
    StartCooking({Dish::BobaTea});
    Choose(1);
    Choose(1);
    StepSeconds(1);
    const Node& screen = Ui().gameScr->GetNode();
    EXPECT_FLOAT_EQ(screen.GetInChildren<Slider>()->Value(), 0.25f);
    for (const char* look : {"step2/passed", "step3/current", "step8/next"})
        EXPECT_TRUE(screen.Find(look)->IsActiveInTree()) << look;
    // Each step has a node for every look, so the old look has to go off when the current one
    // comes on.
    EXPECT_FALSE(screen.Find("step3/next")->IsActiveInTree());

    Tap("btnRequest");
    Until("DonationPopup");
}

TEST_F(MinigameBaseTest, TheRequestPopupKeepsItsBackdropUntilTheCardHasSlidAway)
{
    StartCooking({Dish::BobaTea});
    Tap("btnRequest");
    Until("DonationPopup");
    StepSeconds(1);
    // Holds on to the popup, so that it can still be asked about its state after it has closed.
    const auto popup = Ui().donationPop;
    ASSERT_FLOAT_EQ(popup->shadowImg->Alpha(), 0.8f);

    Tap("closeBtn");
    // The card is still sliding at 0.3 seconds, with the backdrop at full strength; at 0.4 the
    // whole popup is off.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(popup->shadowImg->Alpha(), 0.8f);
    EXPECT_TRUE(popup->IsNodeActive());
    StepSeconds(0.1f);
    EXPECT_FALSE(popup->IsNodeActive());
}

TEST_F(MinigameBaseTest, TheCompletionScreenOffersGoUntilTheLastDishAndThenLive)
{
    // Two dishes, so that the first ends on btnGo and the second, being the last, on
    // btnLiveStream.
    StartCooking({Dish::BobaTea, Dish::BobaTea});
    Bot bot(*this);
    bot.PlayOn("CompleteScreen");
    EXPECT_EQ(Db().progress.numberTimesMakeFoodComplete, 1);
    EXPECT_FALSE(IsActive("GameScreen"));
    // The completion screen is already up while the minigame is still running, so its end is
    // waited for separately.
    Until([] { return !BaseGamePlay::Running(); });
    EXPECT_FALSE(Ui().anim);
    StepSeconds(0.9f);
    EXPECT_FALSE(HasTarget("btnGo")) << "it is still popping in";
    Until("btnGo");
    EXPECT_FALSE(HasTarget("btnLiveStream"));

    // Without an exported photo the picture falls back to the dish's default one.
    Ui().photos.exportTex = nullptr;
    EXPECT_EQ(FinishedDishPicture(Dish::BobaTea)->Path(), "DefaultFood/BobaTea");

    bot.PlayOn("btnLiveStream");
    EXPECT_EQ(Db().progress.numberTimesMakeFoodComplete, 2);
    EXPECT_FALSE(HasTarget("btnGo"));
    bot.PlayOn("MukbangScreen");
    EXPECT_FALSE(IsActive("CompleteScreen"));
}

class CompletionScreenTest : public CookingTest, public testing::WithParamInterface<DataCore::GameplayName> {
protected:
    // How tall the dish shows, in interface units, which keep their size on the screen from shape to shape.
    static float ShownHeight()
    {
        const Image& food = *Ui().completeScr->GetNode().Find("foodImg")->Get<Image>();
        const Picture& picture = Ui().photos.exportTex->GetPicture();
        const std::array<int, 4> bounds = OpaqueBounds(picture);
        // The bounds are the first and last opaque rows, both included, hence the + 1. Rows 100 to
        // 299 of a picture 400 high give 200 / 400 = 0.5, and in a box 600 high at scale 1 the
        // dish shows 300 high.
        const float opaque = static_cast<float>(bounds[3] - bounds[1] + 1) / static_cast<float>(picture.Height());
        return opaque * food.GetBox().Size().y * food.GetNode().Scale().y;
    }
};

TEST_P(CompletionScreenTest, ShowsTheDishAtOneSizeAndTheTableOnItsPlateOnEveryShape)
{
    // Tanghulu and boba tea are left out of the plate and table checks below, and stop after the
    // height check.
    const bool isMasked = GetParam() != GameplayName::Tanghulu && GetParam() != GameplayName::BobaTea;
    // Each is filled by the first shape that measures it, and later shapes are compared with that
    // value. The first comparison is therefore 1 by construction.
    std::optional<float> first, onPlate, onTable;
    for (const PhoneShape shape : {PhoneShape{540, 960}, PhoneShape{540, 1200}, PhoneShape{450, 1050},
                                   PhoneShape{720, 960}, PhoneShape{600, 800}}) {
        SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height);
        Restart({.width = shape.width, .height = shape.height});
        StartCooking({GetParam()});
        // The first option of every step, so that the dish is the same on every shape; the bot does the rest. The boba
        // tea is posed to one height whatever goes in, and is left to the bot.
        const bool choosesFirst = GetParam() != GameplayName::BobaTea;
        for (int chosen = 0; !IsActive("CompleteScreen");) {
            // The order of the conditions matters: Running() comes first so that Minigame() is
            // asked only while there is one. A step counts as new when it is beyond the last one
            // chosen, so the same step isn't answered twice while its button is still up.
            const auto offered = [this, choosesFirst, &chosen] {
                return choosesFirst && BaseGamePlay::Running() && Minigame().Step() > chosen &&
                       Minigame().Step() <= std::ssize(Ui().gameplayData->steps) && HasTarget("option1");
            };
            // The bot also stops at the completion screen, because a dish has stages after its
            // last choice.
            PlayOn([this, &offered] { return offered() || IsActive("CompleteScreen"); });
            if (offered()) {
                chosen = Minigame().Step();
                Choose(1);
            }
        }
        const float height = ShownHeight();
        first = first.value_or(height);
        EXPECT_NEAR(height / *first, 1, 0.02f) << height << " against " << *first << " on 9:16";
        if (!isMasked)
            continue;

        // At the table the dish keeps to its plate, and on a 9:16 screen or a taller one to the table's scale.
        PlayOn("MukbangScreen");
        const Node& dish = *Eating().FoodOnTable().front();
        const Picture& picture = Ui().photos.exportTex->GetPicture();
        const std::array<int, 4> bounds = OpaqueBounds(picture);
        const float opaque = static_cast<float>(bounds[2] - bounds[0] + 1) / static_cast<float>(picture.Width());
        // The sprite's bounds include the clear margin around the food, so they are reduced to the
        // opaque share. If half the picture's width is opaque and the sprite is 4 units wide, the
        // food counts as 2.
        const float food =
            opaque * dish.Find("clickedUseMaskFood/biteView/foodSr")->Get<SpriteRenderer>()->WorldBounds().Size().x;
        const float plate = dish.Find("dishSr")->Get<SpriteRenderer>()->WorldBounds().Size().x;
        const float table = Ui().stage.table->WorldBounds().Size().x;
        onPlate = onPlate.value_or(food / plate);
        EXPECT_NEAR(food / plate / *onPlate, 1, 0.02f);
        // Below 1 the food is held to the plate alone, and its ratio to the table isn't checked.
        if (Ui().ScaleUiValue() >= 1) {
            onTable = onTable.value_or(food / table);
            EXPECT_NEAR(food / table / *onTable, 1, 0.02f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDish, CompletionScreenTest,
                         testing::Values(GameplayName::Tanghulu, GameplayName::Burger, GameplayName::SpicyNoodle,
                                         GameplayName::Curry, GameplayName::IceCream, GameplayName::Bingsu,
                                         GameplayName::BobaTea),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

} // namespace
