/*
 * Drives the saved state of a player through Db() and checks both what the game reads back and
 * what lands in Prefs. The tests cover the limits of stored numbers, the exact spelling of keys,
 * the course of the days and the viewers' paid requests. Several write to Prefs directly first, to
 * stand for a damaged save, and then go through the normal accessors. The last two tests need no
 * save: they query the unlock and spoon tables built in place.
 */
#include "engine/base/Time.h"
#include "engine/content/Fields.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Sprite.h"
#include "support/CoreTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <climits>

using namespace DataCore;
using enum GameplayName;
using testing::ElementsAre;

namespace {

using SavedStateTest = CoreTest;

// Sets only the thumbnail and the unlock day; the other fields keep their defaults. Two options
// made from the same sprite name count as the same choice for a viewer's request.
GameplayOptionData OptionShowing(const std::string& sprite, int dayUnlock = 1)
{
    return {.thumbnail = Content::Load<Sprite>(sprite), .dayUnlock = dayUnlock};
}

TEST_F(SavedStateTest, MoneyIsOnlySpentWhenThereAndSaturates)
{
    Wallet& wallet = Db().wallet;
    std::string outcome;
    const Action paid{&Db(), [&] { outcome += "paid "; }};
    const Action refused{&Db(), [&] { outcome += "refused "; }};

    // A price of 0 is paid even from an empty wallet.
    wallet.UseMoney(0, {}, paid, refused);
    wallet.AddMoney(499);
    // One short of the price: the refusal callback runs and the 499 stay untouched.
    wallet.UseMoney(500, {}, paid, refused);
    EXPECT_EQ(outcome, "paid refused ");
    // The key is written out instead of taken from CONFIG, so that renaming it, which would orphan
    // existing saves, fails here.
    EXPECT_EQ(Prefs::GetInt("PLAYER_MONEYFEASTO2"), 499);

    // 499 + INT_MAX does not fit in an int; the balance must stop at the maximum and not wrap to a
    // negative one.
    wallet.AddMoney(INT_MAX);
    EXPECT_EQ(wallet.GetMoney(), INT_MAX);
}

TEST_F(SavedStateTest, AbsurdStoredValuesReadAsValidOnes)
{
    // Below, just below and far above what these keys may hold. The calls that follow also do
    // arithmetic on them, which must neither overflow nor leave the valid range.
    for (const int absurd : {INT_MIN, -1, INT_MAX}) {
        for (const char* key : {CONFIG::KEY_MONEY, CONFIG::KEY_DAY_OF_PLAYER, CONFIG::KEY_ID_CLOTHES,
                                CONFIG::KEY_NUMBER_PLAY_TIMES_COMPLETED_IN_DAY, CONFIG::KEY_NUMBER_VIEWERS,
                                CONFIG::KEY_ITEMS_FURNITURE_ROOM})
            Prefs::SetInt(key, absurd);

        Db().channel.SetNewNumberViewers();
        Db().progress.SetListGpInThisPlayTime();
        EXPECT_THAT(Db().progress.GetDayProgressValuePercent(), testing::AllOf(testing::Ge(0), testing::Le(1)));
        Db().progress.CheckDoneDayProgress();
        EXPECT_GE(Db().wallet.GetMoney(), 0);
        EXPECT_GE(Db().progress.DayOfPlayer.Get(), 1);
        EXPECT_GE(Db().channel.NumberViewers(), 1100);
        EXPECT_EQ(Db().wardrobe.PlayerName(), "Dokk Dokk Dokk Marel");
        // Either end of the range: the negative values read as 0 and INT_MAX as 12.
        EXPECT_THAT(Db().room.GetAmountItemsFurnitureRoom(), testing::AnyOf(0, 12));
    }
}

// One row of the table below: what is put into Prefs, how the game reads it, and what it must get.
struct StoredValue {
    const char* key;
    Prefs::Value stored;
    // A plain function pointer, so the lambdas in the table cannot capture and reach the state
    // through Db().
    int (*read)();
    int reading;
    // As the warning words it; empty where the value is sound and there is no warning.
    const char* warning;
};

TEST_F(SavedStateTest, AnAbsurdValueReadsAsASoundOneAndIsReportedOnce)
{
    // A number outside its range reads as the nearer end: 40 items become 12, and -5 money becomes
    // 0. Text where a number belongs reads as the lowest value, and an id that is not in the
    // catalogue reads as 1. Viewers differ: -3 counts as not yet set, so a starting number is made
    // up, and the division by 1000 checks only its thousands. The last two rows are sound values,
    // which must pass unchanged and without a warning.
    const StoredValue values[] = {
        {CONFIG::KEY_MONEY, -5, [] { return Db().wallet.GetMoney(); }, 0,
         "is -5, which no play can give (it runs from 0 to 2147483647): it reads as 0."},
        {CONFIG::KEY_NUMBER_POSTS, "many", [] { return Db().channel.NumberPosts.Get(); }, 0,
         "is \"many\", which no play can give (it runs from 0 to 999999): it reads as 0."},
        {CONFIG::KEY_DAY_OF_PLAYER, INT_MAX, [] { return Db().progress.DayOfPlayer.Get(); }, 999'999,
         "is 2147483647, which no play can give (it runs from 1 to 999999): it reads as 999999."},
        {CONFIG::KEY_NUMBER_CURRENT_PLAY_MAIN_GAMEPLAY_TIMES, 0,
         [] { return Db().progress.CurrentPlayMainGpTimes.Get(); }, 1,
         "is 0, which no play can give (it runs from 1 to 999999): it reads as 1."},
        {CONFIG::KEY_NUMBER_VIEWERS, -3, [] { return Db().channel.NumberViewers() / 1000; }, 1,
         "is -3, which no play can give (it runs from 0 to 999999999): it reads as not yet set."},
        {CONFIG::KEY_ITEMS_FURNITURE_ROOM, 40, [] { return Db().room.GetAmountItemsFurnitureRoom(); }, 12,
         "is 40, which no play can give (it runs from 0 to 12): it reads as 12."},
        {"CHOOSED_FURNITURE_ITEM_IDFEASTO2_3", 9, [] { return Db().room.GetChoosedFurnitureItemId(3); }, 3,
         "is 9, which no play can give (it runs from 0 to 3): it reads as 3."},
        {CONFIG::KEY_SOUND, 7, [] { return Db().settings.GetSoundStatus(); }, 1,
         "is 7, which no play can give (it runs from 0 to 1): it reads as 1."},
        {CONFIG::KEY_ID_CLOTHES, 99, [] { return Db().wardrobe.CurrentClothesId(); }, 1,
         "is 99, which is not in the catalogue of Clothes: it reads as 1."},
        {CONFIG::KEY_ID_WALLPAPER, "blue", [] { return Db().wardrobe.CurrentWallpaperId(); }, 1,
         "is \"blue\", which is not in the catalogue of Wallpaper: it reads as 1."},
        {CONFIG::KEY_ID_TABLE, 2, [] { return Db().wardrobe.CurrentTableId(); }, 2, ""},
        {CONFIG::KEY_DONATED_MONEY, 950, [] { return Db().requests.DonatedMoney.Get(); }, 950, ""},
    };
    for (const StoredValue& value : values) {
        SCOPED_TRACE(value.key);
        // A stored value is either a number or a text, and each goes in through its own setter.
        if (const int* number = std::get_if<int>(&value.stored))
            Prefs::SetInt(value.key, *number);
        else
            Prefs::SetText(value.key, std::get<std::string>(value.stored));
        // Read twice on purpose: both reads must agree, and the count of 1 below shows that the
        // second adds no warning.
        EXPECT_EQ(value.read(), value.reading);
        EXPECT_EQ(value.read(), value.reading);
        if (*value.warning) {
            EXPECT_EQ(log.TakeWarnings(fmt::format("The saved {} {}", value.key, value.warning)), 1);
        }
        // Nothing may be left in the log, which also covers the rows that expect no warning at
        // all.
        EXPECT_EQ(log.TakeWarnings(""), 0);
    }
}

TEST_F(SavedStateTest, OwnedItemsKeepTheirStoredFormAndSurviveDamage)
{
    Wardrobe& wardrobe = Db().wardrobe;
    wardrobe.SetOwnedThisDressUpSkin(TypeDressUp::Clothes, 13);
    // Item 1 is owned from the start. The commas at both ends let an id be matched whole, as
    // ",3,": without them the 3 in 13 would count as owned, which the next check rules out.
    EXPECT_EQ(Prefs::GetText("KEY_OWNED_DRESS_UPFEASTO2Clothes"), ",1,13,");
    EXPECT_FALSE(wardrobe.CheckOwnedThisDressUpSkin(TypeDressUp::Clothes, 3));

    // Damaged text must not cost the player the first item, nor stop a new one from being
    // recorded.
    Prefs::SetText("KEY_OWNED_DRESS_UPFEASTO2Table", "junk");
    wardrobe.SetOwnedThisDressUpSkin(TypeDressUp::Table, 2);
    EXPECT_TRUE(wardrobe.CheckOwnedThisDressUpSkin(TypeDressUp::Table, 1));
    EXPECT_TRUE(wardrobe.CheckOwnedThisDressUpSkin(TypeDressUp::Table, 2));
}

TEST_F(SavedStateTest, KeysWithAnIndexAreSpelledAsSavesHaveThem)
{
    // The 18th of December 2026 is day 352 of the year, and the lucky wheel key ends in that day
    // and the year.
    Time::FixDate({2026, 12, 18});
    Db().milestones.SetFreeLuckyWheel();
    Db().channel.SaveNumberHeartsEachGamePlay(4, 3500);
    Db().room.SetChoosedFurnitureItemId(7, 2);
    // The day is still 1, so the key is the prefix ending in FEASTO2 with a 1 straight after it.
    Db().progress.SetHasShowUnlockItemScreenInCurrentDay();
    Db().milestones.SetAdsOptionStatus("Burger", 2, 3, 1);

    for (const char* key : {"FREE_LUCKYWHEELFEASTO2352_2026", "KEY_NUMBER_GAMEPLAYFEASTO2_4_HEART", "ADS_Burger_2_3",
                            "CHOOSED_FURNITURE_ITEM_IDFEASTO2_7", "KEY_SHOW_UNLOCK_SCREEN_IN_DAY_FEASTO21"})
        EXPECT_TRUE(Prefs::Has(key)) << key;
    // The same day number a year later. Only the year in the key keeps last year's spin from
    // counting.
    Time::FixDate({2027, 12, 18});
    EXPECT_EQ(Db().milestones.GetFreeLuckyWheel(), 0);
}

TEST_F(SavedStateTest, TheDaysBringTheirDishesQuotasAndUnlockScreens)
{
    DayProgress& progress = Db().progress;
    std::vector<GameplayName> firstDishes;
    std::vector<int> quotas, unlockDays;
    // Plays on until day 12. The day moves only when CheckDoneDayProgress finds the day's quota
    // met, so each pass is one play, not one day.
    while (progress.DayOfPlayer.Get() <= 11) {
        const int day = progress.DayOfPlayer.Get();
        // Asked on every play, yet each day is listed once below: on day 3, which takes two plays,
        // the second must answer no.
        if (progress.CheckWillShowUnlockItemScreen())
            unlockDays.push_back(day);
        progress.SetListGpInThisPlayTime();
        EXPECT_EQ(progress.listGpNameInThisPlayTime.size(), day == 1 ? 1 : 2);
        EXPECT_EQ(progress.listGpNameInThisPlayTime.back(), BobaTea);
        // The first five days take 1 + 1 + 2 + 2 + 1 plays, which gives the seven dishes expected
        // below.
        if (day <= 5)
            firstDishes.push_back(progress.listGpNameInThisPlayTime.front());

        // Entry day - 1 counts the plays of that day. The resize adds a zero on a new day and
        // changes nothing on a repeated one, so day 3 goes from 0 to 1 to 2.
        quotas.resize(day);
        ++quotas.back();
        progress.PlayTimesCompletedInDay.Add(1);
        progress.CheckDoneDayProgress();
    }
    EXPECT_THAT(firstDishes, ElementsAre(BobaTea, Tanghulu, Burger, IceCream, SpicyNoodle, Curry, Bingsu));
    EXPECT_THAT(quotas, ElementsAre(1, 1, 2, 2, 1, 3, 3, 3, 3, 3, 4));
    EXPECT_THAT(unlockDays, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_F(SavedStateTest, APaidRequestRaisesLaterOffersAndIsTakenBackAtQuit)
{
    ViewerRequests& requests = Db().requests;
    // Reads the sum when it runs, not here, since no request has been received yet.
    const Action pay{&Db(), [&] { Db().wallet.AddMoney(requests.curDonatedMission.claimedMoney); }};

    // With no request open, a choice must not complete anything.
    requests.CheckIsChooseOptionInMission({});
    EXPECT_FALSE(requests.CheckIsDoneDonatedMission());

    requests.SetNewDonatedMoney();
    requests.ReceiveDonatedMission(OptionShowing("UI/Coin"));
    // The wrong sprite leaves the request open; the coin it asked for completes it.
    requests.CheckIsChooseOptionInMission(OptionShowing("UI/Icon/Star"));
    EXPECT_FALSE(requests.CheckIsDoneDonatedMission());
    requests.CheckIsChooseOptionInMission(OptionShowing("UI/Coin"));
    requests.ClaimDonatedMoney(pay);
    // A second claim for the same request must pay nothing, so the wallet holds 800 and not 1600.
    requests.ClaimDonatedMoney(pay);
    EXPECT_EQ(Db().wallet.GetMoney(), 800);

    requests.SetNewDonatedMoney();
    EXPECT_THAT(requests.DonatedMoney.Get(), testing::AllOf(testing::Ge(900), testing::Le(1000)));

    // Leaves 300, less than the 800 that quitting takes back, so the saved balance stops at 0. The
    // default of -1 would show up if nothing had been stored.
    Db().wallet.UseMoney(500);
    engine.Quit();
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_MONEY, -1), 0);
}

TEST_F(SavedStateTest, UnlockListsHoldEachDaysThumbnailsOnce)
{
    const GameplayOptionData coin = OptionShowing("UI/Coin", 2), star = OptionShowing("UI/Icon/Star", 3);
    // Only day 2 has an entry in the list. The star, which unlocks on day 3, has nowhere to go:
    // that day reads as empty and the error is logged once.
    auto unlocks = ReadValue<UnlockItemByDayData>(Data::Parse("unlockedItemsPerDay: [dayToUnlock: 2]", "test"));
    // The coin appears in two steps but must be listed once, and the option without a thumbnail is
    // passed over.
    unlocks.SetData({.steps = {{.options = {coin, star, {.dayUnlock = 2}}}, {.options = {coin}}}});

    EXPECT_THAT(unlocks.GetListUnlockedItemSprites(2), ElementsAre(coin.thumbnail));
    EXPECT_THAT(unlocks.GetListUnlockedItemSprites(3), testing::IsEmpty());
    EXPECT_EQ(log.TakeErrors("Error UnlockItemByDayData"), 1);
}

TEST_F(SavedStateTest, TheSpoonFollowsTheOptionChosenInItsStep)
{
    // Curry takes its spoon from the option chosen in step 2. The entry for option 0 serves when
    // that step has no choice yet.
    const UseMaskData table{
        {{.food = Curry, .stepToGetSpoonData = 2, .spoonsInfos = {{.optionId = 4}, {.optionId = 0}}}}};
    // Each pair is a step and the option chosen in it. The second call has option 4 in step 1,
    // which must not count, and so gets the spoon of option 0.
    EXPECT_EQ(table.GetSpoonInfos(Curry, {{1, 0}, {2, 4}})->optionId, 4);
    EXPECT_EQ(table.GetSpoonInfos(Curry, {{1, 4}})->optionId, 0);
    // Step 2 has a choice here, but no spoon matches option 5. That is reported as an error, not
    // covered by option 0.
    EXPECT_EQ(table.GetSpoonInfos(Curry, {{2, 5}}), nullptr);
    EXPECT_EQ(log.TakeErrors("Has error in spoon data"), 1);
}

} // namespace
