/*
 * Drives the live-event slots, details screen and start screen as a player would and checks what
 * they show, store and pay. Tests that need the menu share a fixture that fixes the time and the
 * player's save before loading it; the others call a function or set up a single prefab or image.
 * The usual path is to write a saved event profile or the catalogue, let the slot or details read
 * it, press a handler, and compare the texts and the stored state. Two kinds of time are moved
 * apart from each other: IndependentClock::Advance shifts the events' clock, while RunFrames and
 * RunSeconds let the game run.
 */
#include "events/screen/EventScreenManager.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/events/EventsScriptsableObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "events/EventProfile.h"
#include "events/EventRaceProfile.h"
#include "events/EventStartScreen.h"
#include "events/details/EventDetails.h"
#include "events/details/EventLeaderBoardSlot.h"
#include "events/details/EventScoreMessageEventView.h"
#include "events/details/RewardVisualize.h"
#include "events/popup/EventPopUp.h"
#include "events/remote/EventRemoteController.h"
#include "events/screen/EventScreen.h"
#include "events/screen/EventSlot.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "race/setup/RaceInfo.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "rewards/chests/LootProfile.h"
#include "services/clock/IndependentClock.h"
#include "support/GameScreen.h"
#include "support/LeagueMenu.h"

#include <set>

#include <gmock/gmock.h>

using namespace testing;

namespace {

/// The league menu at 13:05 of a day, for a level-2 player with one street car, once the first car is chosen.
class EventScreens : public Test, protected GameScreen {
protected:
    // The clocks and preferences come first because the menu is loaded against them, and the
    // manager comes last because its instance is looked up in the loaded menu. The ASSERT stops a
    // test here, before its body could use an empty manager.
    void SetUp() override
    {
        DateTime::SetSource([] { return DateTime(2030, 3, 1, 13, 5); });
        // The source reports zero elapsed time on each call, so in this fixture the events' clock
        // stands at 13:05 until a test calls Advance or starts the clock with another source.
        IndependentClock::Start({"", [] { return TimeSpan{}; }}, {});
        Preferences::SetInt("isFramteRateMessageShow", 1);
        // These trophies make the level-2 player: the first slot is open to them and the second,
        // which opens at level 3, is locked.
        Preferences::SetInt("streetRegime_1_regime_trophy", 120);
        Preferences::SetString("s_14carId", "s_14");
        Preferences::SetInt("s_14carCollected", 1);
        menu = LoadMenuTakingTheFirstCar();
        manager = EventScreenManager::Instance();
        ASSERT_TRUE(manager);
    }

    // Returns a reference into the catalogue, so a later call sees a window that has been renewed
    // since. A test that replaces the catalogue or changes the event takes a copy first.
    const EventData& Street() const { return manager->EventDatas->EventDatas.front(); }

    ::Ref<EventSlot> Slot(size_t i) const { return manager->EventSlots.at(i); }

    /// A joined profile of the street event whose window has closed, with the player on `points`.
    void EndJoined(int points, const std::vector<int>& rivals)
    {
        // Works on a copy of the profile, which counts only once it is saved; Slot(0)->Set() then
        // makes the slot take it up. Rivals are written by index, so the list may not be longer
        // than the profile's own, and rivals beyond it keep the scores they had.
        EventProfileData profile = EventProfile::GetEventProfileData(Street());
        profile.isJoined = true;
        // 13:00 is five minutes before the fixture's 13:05, so the window is already over.
        profile.endTime = DateTime(2030, 3, 1, 13, 0).ToString();
        profile.playerEventRacerData->score = points;
        for (size_t i = 0; i < rivals.size(); ++i) {
            profile.eventRacerDatas[i].score = rivals[i];
            // Dated a day ahead of the fixture's clock, so no time has gone by since the rivals'
            // last update.
            profile.eventRacerDatas[i].lastScoreUpdate = DateTime(2030, 3, 2).ToString();
        }
        EventProfile::SaveEventProfileData(profile);
        Slot(0)->Set();
    }

    ::Ref<EventDetails> OpenDetails()
    {
        // Nothing more of the menu's start comes over the tab.
        NotifyController::messages.clear();
        menu->notifyPopup->CloseLoudly();
        menu->OpenScreen(menu->FindScreen<EventScreen>());
        // The details are reached through the slot's own handler, with the event tab already open,
        // and two frames are run before the screen is handed to the test.
        Slot(0)->HandlePressedRaceOn();
        RunFrames(2);
        return Slot(0)->DetailScreen();
    }

    ::Ref<MenuController> menu;
    ::Ref<EventScreenManager> manager;
};

} // namespace

TEST(EventSlotText, TheTimeLeftShowsDaysAndHoursThenHoursAndMinutesThenMinutesAndSeconds)
{
    // Each form shows two units and drops the rest: 53 hours 40 minutes is 2 days and 5 hours, and
    // the 40 minutes are lost. Hours and minutes hold for anything above one minute, so 90 seconds
    // reads "0H 1M", while exactly 60 seconds already reads "1M 0S".
    const struct {
        TimeSpan left;
        const char* shown;
    } cases[] = {
        {TimeSpan::FromHours(2 * 24 + 5) + TimeSpan::FromMinutes(40), "2D 5H"},
        {TimeSpan::FromHours(3) + TimeSpan::FromMinutes(10), "3H 10M"},
        {TimeSpan::FromSeconds(90), "0H 1M"},
        {TimeSpan::FromSeconds(60), "1M 0S"},
        {TimeSpan::FromSeconds(50), "0M 50S"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventSlot::TimeLeftText(c.left), c.shown);
}

TEST_F(EventScreens, SlotsTakeTheirWindowsAndLocksAndEveryOtherBossFacesTheOtherWay)
{
    ASSERT_EQ(manager->EventSlots.size(), 4u);
    EXPECT_EQ(Street()._eventFinishTime, "2030-03-01 13:15:00") << "the catalogue holds the player's own window";
    // The parent of the boss image is what gets mirrored and moved, so the checks look there and
    // not at the image itself.
    const auto bossArt = [&](size_t i) { return Slot(i)->_bossImage->GetObject()->Parent(); };
    // A scale of -1 on x turns the second slot's boss round, and the third is back at 1: the odd
    // indexes are the mirrored ones.
    EXPECT_EQ(bossArt(1)->LocalScale().x, -1);
    EXPECT_EQ(bossArt(1)->LocalPosition().x, -165);
    EXPECT_EQ(bossArt(2)->LocalScale().x, 1);
    // What the player reads and presses goes to the side away from the boss, still reading left to right.
    const auto timeRect = [&](size_t i) { return RectLayout::Find(*Slot(i)->_timeInfoPanel); };
    EXPECT_EQ(timeRect(0)->AnchorMin().x, 0);
    EXPECT_EQ(timeRect(1)->AnchorMin().x, 1);
    // With the anchor moved from the left edge (0) to the right edge (1), the offset has to change
    // sign to keep the same distance from the edge.
    EXPECT_EQ(timeRect(1)->AnchoredPosition().x, -timeRect(0)->AnchoredPosition().x);
    EXPECT_EQ(Slot(1)->_remainingTimeText->align.share.x, Slot(0)->_remainingTimeText->align.share.x);
    EXPECT_FALSE(Slot(0)->lockedByLevel);
    EXPECT_TRUE(Slot(1)->lockedByLevel);
    // The two spaces before the number are part of the expected text.
    EXPECT_EQ(Slot(1)->_reachLevelText->Text(), "Opens at level  3");
}

TEST_F(EventScreens, AnEventThatEndsUnjoinedComesBackWithTheNextWindowAndAJoinedOneKeepsItsResult)
{
    menu->OpenScreen(menu->FindScreen<EventScreen>());
    RunFrames(2);
    // 13:05 plus 11 minutes is 13:16, just past the 13:15 finish. The 61 seconds of game time that
    // follow give the slot time to notice; they do not move the events' clock, which stands still
    // between calls to Advance.
    IndependentClock::Advance(TimeSpan::FromMinutes(11));
    RunSeconds(61);
    EXPECT_EQ(Street()._eventFinishTime, "2030-03-01 13:30:00");
    EXPECT_TRUE(Slot(0)->_joinButton->GetObject()->IsActiveSelf());

    // Joining now ties the player to the window that ends at 13:30. Another 15 minutes make it
    // 13:31, so this time the window closes on a joined event, and the slot must offer the result
    // instead of a new window.
    Slot(0)->HandlePressedJoin();
    RunFrames(2);
    Slot(0)->DetailScreen()->HandlePressedClose();
    IndependentClock::Advance(TimeSpan::FromMinutes(15));
    RunSeconds(61);
    EXPECT_TRUE(Slot(0)->_isFinished);
    EXPECT_EQ(Slot(0)->_raceOnText->Text(), "RESULT");
    EXPECT_TRUE(EventProfile::GetEventProfileData(Street()).isJoined);
}

// A slot's time left changes as it runs past each mark it shows: the minute while it counts minutes (the hour of a day
// or more falls on one), the second in the last minute.
TEST_F(EventScreens, ASlotsTimeLeftChangesAsItRunsPastAMark)
{
    // Queued messages and the open popup are cleared away so that the event tab can be opened
    // without them over it.
    NotifyController::messages.clear();
    menu->notifyPopup->CloseLoudly();
    menu->OpenScreen(menu->FindScreen<EventScreen>());
    const struct {
        TimeSpan end;                                     // after 13:05, which the clock has passed by half a second
        std::vector<std::pair<float, const char*>> shown; // seconds on, and the text then
    } cases[] = {
        {TimeSpan::FromSeconds(9 * 60 + 40),
         {{0.3f, "0H 9M"}, {39.3f, "0H 9M"}, {39.7f, "0H 8M"}, {99.3f, "0H 8M"}, {99.7f, "0H 7M"}}},
        {TimeSpan::FromSeconds(91), {{30.3f, "0H 1M"}, {30.7f, "0M 59S"}, {31.3f, "0M 59S"}, {31.7f, "0M 58S"}}},
        {TimeSpan::FromSeconds(51), {{0.3f, "0M 50S"}, {0.7f, "0M 49S"}, {1.7f, "0M 48S"}}},
        {TimeSpan::FromHours(2 * 24 + 5) + TimeSpan::FromSeconds(21), {{20.3f, "2D 5H"}, {20.7f, "2D 4H"}}},
    };
    for (const auto& c : cases) {
        // The independent clock runs with the game from here on.
        const double start = Time::PreciseNow();
        // The start is captured by value, so the source stays valid after this pass of the loop
        // and counts from zero for the case. The expected texts rely on each Start dropping the
        // half second added for the case before.
        IndependentClock::Start({"", [start] { return TimeSpan::FromSeconds(Time::PreciseNow() - start); }}, {});
        IndependentClock::Advance(TimeSpan::FromSeconds(0.5));
        EventProfileData profile = EventProfile::GetEventProfileData(Street());
        profile.endTime = (DateTime(2030, 3, 1, 13, 5) + c.end).ToString();
        EventProfile::SaveEventProfileData(profile);
        // The saved end time reaches the slot only through this call, so it has to follow the
        // save.
        Slot(0)->Set();
        float at = 0;
        for (const auto& [when, text] : c.shown) {
            // The times in the table count from the start of the case, so only the difference from
            // the last check is run: 39.3 after 0.3 means 39 more seconds.
            RunSeconds(when - at);
            at = when;
            EXPECT_EQ(Slot(0)->_remainingTimeText->Text(), text) << *profile.endTime << " after " << when << " s";
        }
    }
}

TEST_F(EventScreens, ATieGoesToThePlayerAndAPlaceOnThePodiumClaimsEveryRewardOnce)
{
    // Index 1 is the prize for second place. It is emptied first, so that the claim pays exactly
    // the coins, chests and cards set here.
    auto& reward = manager->EventDatas->EventDatas.front()._eventRewardData.at(1);
    reward = {};
    reward.coinAmount = 300;
    reward.chestReward = {{ChestType::Gold, 2}};
    reward.carCardRewards = {{CarType::Street, 4}};
    // The slot holds its own copy of the event data, so a change to the catalogue alone would not
    // reach the details opened from it.
    Slot(0)->_eventData._eventRewardData = manager->EventDatas->EventDatas.front()._eventRewardData;
    // Only the rival on 5 is ahead of the player's 2; the two rivals also on 2 are placed behind.
    // PlayerPlace counts from zero, hence 1 for second place.
    EndJoined(2, {5, 2, 2, 1});
    const ::Ref<EventDetails> details = OpenDetails();
    ASSERT_TRUE(details);
    EXPECT_EQ(EventDetails::PlayerPlace(EventProfile::GetEventProfileData(Street())), 1);
    EXPECT_TRUE(details->_claimButton->GetObject()->IsActiveSelf());
    EXPECT_FALSE(details->_leaveButton->GetObject()->IsActiveSelf());
    // The reward popup of second place shows the two chests as one item of 2.
    ASSERT_EQ(details->RewardPopUps[1]->_rewards.size(), 3u);
    EXPECT_EQ(details->RewardPopUps[1]->_rewards[1]->_rewardAmountText->Text(), "2");

    // Coins, chests and cards are read before the claim because the checks below compare
    // differences, whatever the player started with.
    const int coins = PlayerProfile::Coin();
    const size_t chests = LootProfile::GetAllLoots().size();
    const int cards = PlayerProfile::GetPlayerCarData("s_14")->carCollectedAmount;
    NotifyController::messages.clear();
    details->HandlePressedClaim();
    RunFrames(2);
    EXPECT_EQ(PlayerProfile::Coin(), coins + 300);
    EXPECT_EQ(LootProfile::GetAllLoots().size(), chests + 2) << "a pair of two grants two chests";
    EXPECT_EQ(PlayerProfile::GetPlayerCarData("s_14")->carCollectedAmount, cards + 4);
    // Cleared by the leave that the claim ends in: it cannot pay again, and the next read is a new window.
    EXPECT_FALSE(EventProfile::GetEventProfileData(Street()).isJoined);
    EXPECT_TRUE(menu->settingsButton->GetObject()->IsActiveSelf());
}

// Booster prizes go to boosters the player holds, one drawn for each draw: uses to the countable ones, cards to any.
TEST_F(EventScreens, ABoosterPrizeIsDrawnAmongTheBoostersThePlayerHolds)
{
    // The ids of the boosters that are used up by count. The prize of uses may go only to these,
    // so the gifts are checked against this set at the end.
    std::set<std::string> countable;
    for (const auto& preset : GameData::AllAbilities())
        if (preset->countedBooster)
            countable.insert(preset->AbilityId);
    ASSERT_FALSE(countable.empty());
    PlayerBoosterData held = *PlayerProfile::GetPlayerAbilityData(*countable.begin());
    // Makes sure the player holds at least one countable booster, since the draw is among those
    // held; max leaves a larger number as it is.
    held.abilityCollected = std::max(held.abilityCollected, 1);
    PlayerProfile::SavePlayerAbilityData(held, false);
    // Which booster a draw picks is not known beforehand, so uses and cards are summed over all
    // the player's boosters and only the sums are compared.
    const auto totals = [] {
        std::pair<int, int> sum;
        for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
            sum = {sum.first + booster.remainingAmount, sum.second + booster.abilityCollected};
        return sum;
    };

    auto& reward = manager->EventDatas->EventDatas.front()._eventRewardData.at(0);
    reward = {};
    // Each pair is the number of draws, then the amount per draw: {3, 2} is three draws of two
    // uses, 6 in all, and {2, 5} is two draws of five cards, 10 in all.
    reward.consumableBoosterCount = {{3, 2}};
    reward.boosterCardRewards = {{2, 5}};
    Slot(0)->_eventData._eventRewardData = manager->EventDatas->EventDatas.front()._eventRewardData;
    // 9 points beat the best rival's 5, so the player is first and index 0 of the rewards is paid.
    EndJoined(9, {5, 2, 2, 1});
    const ::Ref<EventDetails> details = OpenDetails();
    ASSERT_TRUE(details);
    const auto [uses, cards] = totals();
    NotifyController::messages.clear();
    details->HandlePressedClaim();

    EXPECT_EQ(totals(), std::pair(uses + 6, cards + 10)) << "three draws of two uses, two of five cards";
    // The gift messages are read straight after the claim, with no frames run in between. Each
    // gift becomes one "id+amount" string, so that a test on the ending checks the amount and the
    // part before the plus gives the id.
    std::vector<std::string> usesTo, cardsTo;
    for (const auto& gift : Queued<CollectableGiftMessageEvent>()) {
        for (const auto& [id, amount] : gift->countableBoosterPair)
            usesTo.push_back(id + "+" + std::to_string(amount));
        for (const auto& [id, amount] : gift->boostersPairs)
            cardsTo.push_back(id + "+" + std::to_string(amount));
    }
    ASSERT_THAT(usesTo, SizeIs(3));
    for (const std::string& each : usesTo)
        EXPECT_TRUE(countable.contains(each.substr(0, each.find('+')))) << each;
    EXPECT_THAT(usesTo, Each(EndsWith("+2")));
    EXPECT_THAT(cardsTo, ElementsAre(EndsWith("+5"), EndsWith("+5")));
}

TEST_F(EventScreens, BelowThePodiumTheResultIsLeaveAndClaimActsAsLeave)
{
    // Three rivals ahead of 0 points put the player fourth at best, one place below the podium.
    // Pressing claim all the same pays nothing, yet still leaves the event.
    EndJoined(0, {3, 2, 1});
    const ::Ref<EventDetails> details = OpenDetails();
    EXPECT_FALSE(details->_claimButton->GetObject()->IsActiveSelf());
    EXPECT_TRUE(details->_leaveButton->GetObject()->IsActiveSelf());
    const int coins = PlayerProfile::Coin();
    details->HandlePressedClaim();
    RunFrames(2);
    EXPECT_EQ(PlayerProfile::Coin(), coins);
    EXPECT_FALSE(EventProfile::GetEventProfileData(Street()).isJoined);
}

TEST_F(EventScreens, PendingPointsCountWhenTheDetailsOpenAndTheRowMovesASecondLater)
{
    EventProfileData profile = EventProfile::GetEventProfileData(Street());
    profile.isJoined = true;
    // The points wait apart from the score until the details open. The old standings have the
    // player second behind the rival on 2; with 3 points added the player is first.
    profile.gainedScoreFromRace = 3;
    profile.eventRacerDatas[4].score = 2;
    EventProfile::SaveEventProfileData(profile);
    const ::Ref<EventDetails> details = OpenDetails();
    const auto row = details->keyValuePairs.at(profile.playerEventRacerData->playerId);
    // Rows count places from 1, unlike PlayerPlace, which counts from 0.
    EXPECT_EQ(row->order, 2) << "the old standings first";
    // The score is already stored while the row still shows the old place, so the result does not
    // depend on the player staying to watch the move.
    EXPECT_EQ(EventProfile::GetEventProfileData(Street()).playerEventRacerData->score, 3);
    RunSeconds(1.1f);
    EXPECT_EQ(row->order, 1);
    EXPECT_EQ(row->scoreText->Text(), "3");
}

// Each row's flag and name are pictures made when first drawn: the rows come in one at a time, so that no frame of
// the first opening makes all of them.
TEST_F(EventScreens, TheStandingsFadeInARowAtATimeAndAreAllSeenWithinHalfASecond)
{
    EventProfileData profile = EventProfile::GetEventProfileData(Street());
    profile.isJoined = true;
    EventProfile::SaveEventProfileData(profile);
    const ::Ref<EventDetails> details = OpenDetails();
    // Counts the rows that show at all: those without a CanvasGroup, or with an alpha that has
    // left zero. A row still fading in counts as seen.
    const auto seen = [&] {
        return std::ranges::count_if(details->keyValuePairs, [](const auto& row) {
            const auto group = row.second->GetObject()->template GetComponent<CanvasGroup>();
            return !group || group->Alpha() > 0;
        });
    };
    ASSERT_LE(seen(), 3) << "most rows wait for a later frame";
    // Steps one frame at a time until all ten rows are seen, and allows at most one new row in a
    // frame.
    for (long before = seen(); before < 10; before = seen()) {
        RunFrames(1);
        ASSERT_LE(seen() - before, 1);
    }
    // The last row has only begun to fade in when the loop ends, so it gets a little longer before
    // full alpha is expected of every row.
    RunSeconds(0.3f);
    for (const auto& [id, row] : details->keyValuePairs)
        EXPECT_EQ(row->GetObject()->GetComponent<CanvasGroup>()->Alpha(), 1);
}

TEST_F(EventScreens, QualifyingAgainDealsOnlyTheGridsPolesAndTheAcceptStoresNothingOfTheFee)
{
    menu->PassEventStartScreen(Street());
    RunFrames(2);
    const auto race = RaceSettings::selectedLootInfo;
    ASSERT_TRUE(race);
    // The opponents plus the player.
    const int racers = int(race->opponentRacers.size()) + 1;
    EXPECT_LE(racers, 6);
    EXPECT_EQ(race->racerCount, racers);
    EXPECT_EQ(race->RaceEventType(), RaceEventType::StreetTypeEvent);

    const auto start = menu->FindScreen<EventStartScreen>();
    // Each new qualifying moves the player up one place and stops at pole: 4 gives 3, 1 stays 1,
    // and 2 gives 1.
    for (const int from : {4, 1, 2}) {
        race->playerRace->pollPosition = from;
        start->OnPressedQualifyAgainButton();
        EXPECT_EQ(race->playerRace->pollPosition, std::max(1, from - 1));
        // A set drops duplicates, so having as many poles as racers means that no two share one,
        // and the largest being the number of racers means that the grid has no place beyond its
        // own size.
        std::set<int> poles;
        for (const auto& racer : race->GetAllRacers())
            poles.insert(racer->pollPosition);
        EXPECT_EQ(poles.size(), size_t(racers));
        EXPECT_EQ(*poles.rbegin(), racers);
    }
    // The grid is stored under a key that ends in the car's id, the s_14 given in SetUp. The same
    // key must be gone once the race is accepted.
    EXPECT_TRUE(Preferences::HasKey("EventRaceProfilestreetSeason1s_14"));

    // The accept counts one play and one race of the event and forgets the grid; it takes no fee, and the car's own
    // count of league races is not raised by an event's.
    const int coins = PlayerProfile::Coin();
    const int carRaces = PlayerProfile::GetPlayerCarData("s_14")->raceCount;
    start->OnPressedAcceptLeagueRace();
    RunSeconds(1.3f);
    EXPECT_EQ(Preferences::GetInt("streetSeason1StreetTypeEvent"), 1);
    EXPECT_EQ(EventProfile::GetEventProfileData(Street()).playerEventRacerData->raceCount, 1);
    EXPECT_FALSE(Preferences::HasKey("EventRaceProfilestreetSeason1s_14"));
    EXPECT_EQ(PlayerProfile::Coin(), coins);
    EXPECT_EQ(PlayerProfile::GetPlayerCarData("s_14")->raceCount, carRaces);
}

TEST(EventScoreView, ThePlayersRowMovesToItsNewPlaceAndTheOthersToTheirs)
{
    const auto view =
        Instantiate<EventScoreMessageEventView>(Prefab<EventScoreMessageEventView>::Load("Menu/Events/EventScoreView"));
    // The id serves as the name too, which keeps the rows easy to tell apart in the checks.
    const auto racer = [](const char* id, int score, bool player = false) {
        EventRacerData entry;
        entry.playerId = id;
        entry.playerName = id;
        entry.score = score;
        entry.isPlayer = player;
        return entry;
    };
    // The racers come in unsorted. By score the order is a (4), b (2), c (2), me (1), and the tied
    // b and c keep the order in which they were given.
    view->Set({racer("me", 1, true), racer("a", 4), racer("b", 2), racer("c", 2)});
    EXPECT_EQ(view->keyValuePairs.at("me")->order, 4);
    EXPECT_EQ(view->keyValuePairs.at("b")->order, 2);
    // The new score is handed over before the view is activated, and the move then plays within
    // the time run. With 3 points the player goes in behind a, which pushes b from second to third
    // and c from third to fourth.
    view->playerNextScoreRacerData = racer("me", 3, true);
    view->SetActive(true);
    RunSeconds(1.2f);
    EXPECT_EQ(view->keyValuePairs.at("me")->order, 2);
    EXPECT_EQ(view->keyValuePairs.at("me")->scoreText->Text(), "3");
    EXPECT_EQ(view->keyValuePairs.at("b")->order, 3);
    EXPECT_EQ(view->keyValuePairs.at("c")->order, 4);
    // A row that changes place must also have the background of its new place, which for fourth is
    // the dark one.
    EXPECT_EQ(view->keyValuePairs.at("c")->_bgImage->GetSprite(), view->keyValuePairs.at("c")->_slotBGDark);
}

TEST(EventStandingsRow, MasksAListedWordInARivalsName)
{
    const auto row = Instantiate<EventLeaderBoardSlot>(Prefab<EventLeaderBoardSlot>::Load("Menu/Events/StandingsRow"));
    EventRacerData rival;
    rival.playerName = "Speed";
    row->SetLeaderBoardSlot(rival);
    // The first and last letters stay and each letter between them becomes a star.
    EXPECT_EQ(row->nameText->Text(), "S***d");
}

TEST_F(EventScreens, ACatalogueThatArrivesAfterTheMenuRebuildsItsSlots)
{
    // A copy, because the call below replaces the catalogue that Street() refers into. No frames
    // are run before the checks, so the slots must be rebuilt within that call.
    EventData only = Street();
    only._eventId = "night";
    EventRemoteController::Instance()->SetToEventDatasToLocal({only});
    ASSERT_EQ(manager->EventSlots.size(), 1u);
    EXPECT_EQ(Slot(0)->_eventData._eventId, "night");
    EXPECT_EQ(Slot(0)->_eventData._eventFinishTime, "2030-03-01 13:15:00");
}

TEST(EventPopupGradient, RunsFromTheTopColourDownToTheBottomOneWhicheverIsBrighter)
{
    // One image serves all the cases, so their order matters: "nothing" keeps the black top left
    // by the case before it, and the empty bottom keeps the 3DDC84 of the fourth case.
    const auto image = Object::Create("Gradient")->AddComponent<Image>();
    // The image's colour is the top, and the bottom is that colour multiplied by the gradient. A
    // bottom brighter than the top therefore needs a factor above 1.
    const auto bottomOf = [&] { return image->GetColor() * image->gradient; };
    // No factor can lift an exact zero, so a black top with a white bottom works only if the top
    // is stored slightly above black. The tolerance of 0.01 lets that pass; alpha is not compared.
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
    };
    struct Case {
        const char* top;
        const char* bottom;
        const char* shownTop;
        const char* shownBottom;
    };
    // Darker below, brighter below, a black top, and an end that does not read keeping what it had.
    for (const Case& c :
         {Case{"22D3EE", "161E38", "#22D3EE", "#161E38"}, Case{"161E38", "FFD23F", "#161E38", "#FFD23F"},
          Case{"000000", "FFFFFF", "#000000", "#FFFFFF"}, Case{"nothing", "3DDC84", "#000000", "#3DDC84"},
          Case{"FF4D5E", "", "#FF4D5E", "#3DDC84"}}) {
        EventPopUp::SetGradient(*image, c.top, c.bottom);
        EXPECT_TRUE(near(image->GetColor(), *Color::FromHtml(c.shownTop))) << c.top << " " << c.bottom;
        EXPECT_TRUE(near(bottomOf(), *Color::FromHtml(c.shownBottom))) << c.top << " " << c.bottom;
    }
}

TEST_F(EventScreens, AHurryToWinEventOpensItsOwnDetailsWithTheCommonStandings)
{
    // Changes a copy, so the catalogue's own event keeps its type.
    EventData hurry = Street();
    hurry._raceEventType = RaceEventType::HurryToWin;
    const auto details = manager->GetEventDetails(LiveEventType::Fomo, hurry._raceEventType);
    ASSERT_TRUE(details);
    // The details of this kind sit as a second component on the same object as the common details,
    // which still fill the standings.
    const auto own = details->GetComponent<HurryToWinDetails>();
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->_currentLapText);
    // No slot opens the screen here, so the test gives it the event itself, and does so before
    // activation, when the rows are built from it.
    details->_eventData = hurry;
    details->ActivateDetailScreen();
    RunFrames(2);
    EXPECT_EQ(details->keyValuePairs.size(), 10u);
    // Every other kind keeps the plain screen.
    EXPECT_FALSE(manager->GetEventDetails(LiveEventType::Fomo, RaceEventType::StreetTypeEvent)
                     ->GetComponent<HurryToWinDetails>());
}
