/*
 * Checks the profile card against values put into the database first: which parts each look shows,
 * and how the viewer number moves while it is live. Texts and targets are read from the running
 * interface, numbers from the card's own widgets.
 */
#include "ui/widgets/PlayerProfile.h"

#include "WidgetTest.h"
#include "core/data/DataBaseManager.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

#include <set>

using namespace CoreUI;

namespace {

using PlayerProfileTest = WidgetTest;

TEST_F(PlayerProfileTest, EachLookShowsItsParts)
{
    Db().progress.DayOfPlayer.Set(3);
    Db().progress.PlayTimesCompletedInDay.Set(1);
    Db().channel.SetNumberViewers(1234);
    const auto card = Make<PlayerProfile>("include: UI/PlayerProfile");

    card->Show(TypeProfileUi::MiniMart);
    EXPECT_THAT(Texts(), testing::UnorderedElementsAre("LEVEL 3", "LIVE", "1234"));
    EXPECT_FALSE(card->dayProgress->IsActive());

    card->Show(TypeProfileUi::Home);
    StepSeconds(1);
    EXPECT_THAT(Texts(), testing::ElementsAre("LEVEL 3"));
    EXPECT_TRUE(card->dayProgress->IsActive());
    // One play completed in the day fills half of the bar.
    EXPECT_FLOAT_EQ(card->dayProgressSlider->Value(), 0.5f);

    card->BlockBtnCollection(true);
    EXPECT_FALSE(HasTarget("btnCollection"));
}

TEST_F(PlayerProfileTest, TheFirstAudienceWandersWithinBoundsUntilStopped)
{
    Db().channel.SetNumberViewers(1000);
    const auto card = Make<PlayerProfile>("include: UI/PlayerProfile");
    card->Show(TypeProfileUi::Live);
    card->UpdateContinuouslyNumberViewers();
    // Started twice on purpose: one stop below must still silence the number.
    card->UpdateContinuouslyNumberViewers();
    std::set<int> seen;
    // Samples 15 seconds, four times a second. The set is sorted, so its first element is the
    // lowest number seen.
    for (int i = 0; i < 60; ++i) {
        seen.insert(std::stoi(card->numberViewerTxt->GetText()));
        StepSeconds(0.25f);
    }
    EXPECT_GT(seen.size(), 5u);
    EXPECT_GE(*seen.begin(), 1000);

    card->StopUpdateNumberViewers();
    const std::string last = card->numberViewerTxt->GetText();
    StepSeconds(3);
    EXPECT_EQ(card->numberViewerTxt->GetText(), last);
    // Only the label wanders; the stored count stays as it was set.
    EXPECT_EQ(Db().channel.NumberViewers(), 1000);
}

} // namespace
