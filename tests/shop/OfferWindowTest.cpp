/*
 * Checks when a limited time offer runs, to whom it shows and what its popup draws.
 * OfferWindow::Current takes an offer and a moment, and the offer's loop type decides which
 * content is current and when it finishes. The window tests pass the time in, while the test of
 * the show record works from IndependentClock. The others go through shared state: ApplyOffers
 * replaces the offer list in GameData, show records lie in Preferences, and the popup looks at the
 * player's boosters.
 */
#include "shop/offers/OfferWindow.h"
#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/shop/LimitedTimeOffersSO.h"
#include "engine/base/Json.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/clock/IndependentClock.h"
#include "shop/LimitedTimeOfferController.h"
#include "shop/offers/LimitedTimeOfferPack.h"
#include "shop/offers/LimitedTimeOfferPopup.h"
#include "support/Harness.h"

namespace {

using Loop = ContentLoopCondition::LoopType;

// Builds an offer with nothing but a loop type and its contents. What the start text means depends
// on the loop: a date for Daily, a week number for Weekly, and nothing for Monthly, where it may
// be empty.
LimitedTimeOfferData Offer(Loop loop, std::vector<std::pair<std::string, std::string>> contents)
{
    LimitedTimeOfferData offer;
    offer._contentLoopCondition._loopType = loop;
    for (auto& [start, end] : contents)
        offer._offerContent.push_back({._offerStartValue = start, ._offerEndValue = end});
    return offer;
}

TEST(OfferWindow, ADailyContentRunsFromItsStartUpToItsEndAndTheNextTakesOver)
{
    const LimitedTimeOfferData offer =
        Offer(Loop::Daily, {{"2030-03-04 10:00:00", "2030-03-04 18:00:00"}, {"2030-03-04 18:00:00", "2030-03-05"}});
    // A start belongs to its content and an end does not: 18:00:00 already falls to content 1. An
    // end without a time means midnight, so 2030-03-05 00:00:00 is outside both.
    const std::pair<const char*, int> cases[] = {{"2030-03-04 09:59:59", -1},
                                                 {"2030-03-04 10:00:00", 0},
                                                 {"2030-03-04 17:59:30", 0},
                                                 {"2030-03-04 18:00:00", 1},
                                                 {"2030-03-05 00:00:00", -1}};
    for (const auto& [now, content] : cases) {
        const auto window = OfferWindow::Current(offer, *DateTime::TryParse(now));
        // The window points into the offer's own content list, so subtracting the start of the
        // list gives the index. This needs the very offer that was passed in, not a copy. No
        // window counts as -1.
        EXPECT_EQ(window ? int(window->content - offer._offerContent.data()) : -1, content) << now;
    }
}

TEST(OfferWindow, AWeekIsCountedFromTheMonthsFirstMondayAndEndsOnItsLastDay)
{
    // A moment, the week of the month it counts as, and the last second of the window that a
    // content for that week gets.
    struct Case {
        const char* today;
        int week;
        const char* finish;
    };
    const Case cases[] = {
        // June 2026 has 30 days and starts on a Monday.
        {"2026-06-10 12:00:00", 2, "2026-06-15 23:59:59"},
        // November 2025 has 30 days and starts on a Saturday.
        {"2025-11-16 12:00:00", 2, "2025-11-16 23:59:59"},
        // Its first days belong to October's last week, which runs to the last day of week 4 of November.
        {"2025-11-01 12:00:00", 4, "2025-11-30 23:59:59"},
    };
    for (const Case& test : cases) {
        const DateTime today = *DateTime::TryParse(test.today);
        // In November 2025 the first Monday is the 3rd, so week 1 runs from the 3rd to the 9th and
        // week 2 from the 10th to the 16th. Noon on the 16th is still week 2, with under twelve
        // hours left.
        EXPECT_EQ(OfferWindow::WeekOfMonth(today), test.week) << test.today;
        // The offer is a temporary that is gone after this line, so the checks below read finish
        // and leave the window's content pointer alone.
        const auto window = OfferWindow::Current(Offer(Loop::Weekly, {{std::to_string(test.week), ""}}), today);
        ASSERT_TRUE(window) << test.today;
        EXPECT_EQ(window->finish.ToString(), test.finish) << test.today;
    }
    // The day lies in week 2, but a start text that is not a number matches no week and gives no
    // window.
    EXPECT_FALSE(OfferWindow::Current(Offer(Loop::Weekly, {{"two", ""}}), *DateTime::TryParse("2026-06-10")));
    // A monthly content needs no dates: it runs to the last second of the current month, here the
    // 28th, as 2027 is not a leap year.
    const auto month =
        OfferWindow::Current(Offer(Loop::Monthly, {{"", ""}}), *DateTime::TryParse("2027-02-28 08:00:00"));
    ASSERT_TRUE(month);
    EXPECT_EQ(month->finish.ToString(), "2027-02-28 23:59:59");
    // Current finds no window for this loop type, even with the same empty texts that suffice for
    // Monthly.
    EXPECT_FALSE(OfferWindow::Current(Offer(Loop::SpecialCase, {{"", ""}}), *DateTime::TryParse("2027-02-28")));
}

TEST(OfferWindow, TextsForTheTimeLeftAndForAnUnlimitedUse)
{
    // Two units are shown, starting with the largest that is not zero: 27 hours are 1 day and 3
    // hours. The smaller unit stays even at zero, as in "2h 0m".
    EXPECT_EQ(OfferWindow::CountdownText(TimeSpan::FromHours(27)), "1d 3h");
    EXPECT_EQ(OfferWindow::CountdownText(TimeSpan::FromMinutes(120)), "2h 0m");
    EXPECT_EQ(OfferWindow::CountdownText(TimeSpan::FromSeconds(59)), "0m 59s");
    // Whole hours are written in hours and everything else in minutes, so 90 gives "90m" and not
    // "1h 30m".
    const std::pair<int, const char*> durations[] = {{45, "45m"}, {60, "1h"}, {120, "2h"}, {90, "90m"}};
    for (const auto& [minutes, text] : durations)
        EXPECT_EQ(OfferWindow::DurationText(minutes), text) << minutes;
}

TEST(OfferWindow, AnOfferShowsOnlyWithinItsLevels)
{
    // The columns are lowest level, highest level, player level and whether the offer shows. Both
    // ends count as inside, so 3 and 7 pass for 3 to 7, and a highest level of 0 sets no limit.
    const std::tuple<int, int, int, bool> cases[] = {{0, 0, 1, true}, {5, 0, 4, false}, {5, 0, 50, true},
                                                     {3, 7, 3, true}, {3, 7, 7, true},  {3, 7, 8, false}};
    for (const auto& [low, high, level, shown] : cases) {
        LimitedTimeOfferData offer;
        offer._offerRequiredLevelMin = low;
        offer._offerRequiredLevelMax = high;
        EXPECT_EQ(LimitedTimeOfferShopPacksManager::IsWithinLevel(offer, level), shown)
            << low << " " << high << " " << level;
    }
}

TEST(OfferWindow, TheTitleDatasOffersReplaceTheListUnderTheirPlatformsId)
{
    EXPECT_FALSE(LimitedTimeOfferController::ApplyOffers("not json"));
    // The id "x" must give way to the one in _offerAndroidId, and the enum fields come as numbers:
    // purchase type 1 reads as InAppPurchase and loop type 2 as Monthly.
    ASSERT_TRUE(LimitedTimeOfferController::ApplyOffers(
        R"({"Items":[{"_offerID":"x","_offerAndroidId":"weekly","_purchaseType":1,"_contentLoopCondition":{"_loopType":2}}]})"));
    const auto& offers = GameData::GetLimitedTimeOfferScriptsableObject()->OfferDatas;
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]._offerID, "weekly");
    EXPECT_EQ(offers[0]._purchaseType, LimitedTimeOfferPurchaseType::InAppPurchase);
    EXPECT_EQ(offers[0]._contentLoopCondition._loopType, Loop::Monthly);
    EXPECT_TRUE(LimitedTimeOfferController::IsRemoteDatasInitilized);
}

} // namespace

namespace {

TEST(OfferPopup, ComesOnceADayFromTheFifthRaceByItsShowRecord)
{
    LimitedTimeOfferData offer;
    offer._offerID = "weekly";
    // A record is stored under a prefix followed by the offer's id, so the test writes to the same
    // key that CheckPopUp reads.
    const std::string key = std::string(LimitedTimeOfferPopupManager::LimitedTimeOfferPopUpDataName) + "weekly";
    const DateTime now = IndependentClock::Now();
    const auto shownOn = [&](DateTime day) {
        Preferences::SetString(
            key, Json::Write(LimitedTimeOfferPopupManager::LimitedtimeOfferPopUpData{"weekly", day.ToString()}));
    };
    // queued is the expected answer of CheckPopUp, and kept tells whether the record is still
    // stored after the call.
    struct Case {
        const char* name;
        std::function<void()> record;
        bool queued;
        bool kept;
    };
    // No month has 40 days, so going back that far surely leaves the current one. The text "{}" is
    // valid JSON but names no day.
    const Case cases[] = {
        {"never shown", [&] { Preferences::DeleteKey(key); }, true, false},
        {"shown on an earlier day of this month", [&] { shownOn(now.AddDays(-1)); }, true, true},
        {"shown today", [&] { shownOn(now); }, false, false},
        {"shown last month", [&] { shownOn(now.AddDays(-40)); }, false, false},
        {"a record it cannot read", [&] { Preferences::SetString(key, "{}"); }, false, true},
    };
    // The clock starts at a fixed date; one that is not the first of its month leaves room for an earlier day.
    ASSERT_GT(now.Day(), 1);
    // The cases share one key, so each writes or deletes its record first and does not depend on
    // what the case before it left behind.
    for (const Case& test : cases) {
        test.record();
        EXPECT_EQ(LimitedTimeOfferPopupManager::CheckPopUp(offer), test.queued) << test.name;
        // Comes after CheckPopUp on purpose, since that call may delete the record.
        EXPECT_EQ(Preferences::HasKey(key), test.kept) << test.name;
    }
}

} // namespace

namespace {

// The popup shows an offer's rewards as its shop view does: an unlimited countable booster that the player has not
// got is paid as uses, and says so, where an unlimited instant booster shows its time; a chest shines.
TEST(OfferPopup, ShowsEachRewardAsTheShopsOfferViewDoes)
{
    using Reward = OfferRewardData::RewardType;
    auto booster = PlayerProfile::GetPlayerAbilityData("shockwave_1");
    ASSERT_TRUE(booster);
    // Not owning the booster is what turns its 120 minutes into "x5" below, although its amount is
    // "0".
    booster->abilityCollected = 0;
    PlayerProfile::SavePlayerAbilityData(*booster, false);
    LimitedTimeOfferData offer{._offerID = "month", ._enabled = true};
    offer._contentLoopCondition._loopType = Loop::Monthly;
    OfferContent content{._offerPrice = 50};
    // An amount of "0" together with a duration marks a reward as unlimited. The instant booster
    // keeps its 120 minutes and shows them as "2h".
    content._rewardData = {
        {._rewardId = "shockwave_1",
         ._rewardType = Reward::ConsumableBooster,
         ._rewardAmount = "0",
         ._rewardDuration = 120},
        {._rewardType = Reward::Instant, ._rewardAmount = "0", ._rewardDuration = 120},
        {._rewardType = Reward::Diamond, ._rewardAmount = "20"},
        {._rewardName = "Gold", ._rewardType = Reward::Chest, ._rewardSpriteID = "Gold", ._rewardAmount = "1"},
    };
    offer._offerContent.push_back(content);

    const auto popup = Instantiate<LimitedTimeOfferPopup>(LimitedTimeOfferPopup::Path);
    // If the material were missing, it would equal that of a slot without one, and the last check
    // in the loop would say nothing about the chest.
    ASSERT_TRUE(popup->_chestShineMaterial);
    popup->Init(offer);
    // Gathers the slots of the first row and then of the second, skipping children without a slot
    // component. The expected values below rely on this being the order of the rewards.
    std::vector<Ref<LimitedTimeOfferContentSlot>> slots;
    for (const Ref<Object>& row : {popup->_othersContentFirst, popup->_othersContentSecond})
        for (const auto& child : row->ChildList())
            if (const auto slot = child->GetComponent<LimitedTimeOfferContentSlot>())
                slots.push_back(slot);
    ASSERT_EQ(slots.size(), 4u);
    const std::tuple<const char*, bool, std::string> expected[] = {{"booster not owned", false, "x5"},
                                                                   {"instant booster", true, "2h"},
                                                                   {"diamonds", false, "20"},
                                                                   {"chest", false, "x1"}};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& [name, unlimited, text] = expected[i];
        EXPECT_EQ(slots[i]->unlimitedMark->IsActiveSelf(), unlimited) << name;
        // An unlimited slot writes its text into the hour label and the others into the amount
        // label, so the mark decides which one is read.
        EXPECT_EQ(unlimited ? slots[i]->_packHourText->Text() : slots[i]->_slotAmountText->Text(), text) << name;
        // True for index 3, the chest, and false for the three before it, so a shine on the wrong
        // slot fails too.
        EXPECT_EQ(slots[i]->_slotImage->GetMaterial() == popup->_chestShineMaterial, i == 3) << name;
    }
}

} // namespace
