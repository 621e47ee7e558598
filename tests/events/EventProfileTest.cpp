/*
 * Checks timed events from the choice of a window to the final settlement: stored profiles, the
 * points rivals earn as time passes, remote settings and the notices shown to the player. Profiles
 * live in Preferences under the event's id, and a profile read for the first time is created from
 * the current clock, so tests stop the clock before reading one. CatchUpRivals and
 * SettleFinishedEvent change the profile passed to them, while EventRemoteController works on the
 * stored ones. Timing settings, the catalogue and the message queue are shared static state that
 * tests set up before use.
 */
#include "events/EventProfile.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/events/EventsScriptsableObject.h"
#include "engine/base/Json.h"
#include "engine/scene/Object.h"
#include "events/EventStartScreen.h"
#include "events/remote/EventRemoteController.h"
#include "menu/notifications/EventMessages.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyController.h"
#include "online/leaderboards/LeaderBoardController.h"
#include "services/clock/IndependentClock.h"
#include "support/Owned.h"

#include <set>

using namespace testing;

namespace {

/// The independent clock stands still at the given time of 1 March 2030 until a test moves it.
void StopClockAt(int hour, int minute, int second = 0)
{
    DateTime::SetSource([=] { return DateTime(2030, 3, 1, hour, minute, second); });
    IndependentClock::Start({"", [] { return TimeSpan{}; }}, {});
}

// The day comes last because few cases need it, such as a window that ends at midnight of the next
// day.
DateTime At(int hour, int minute, int second = 0, int day = 1)
{
    return DateTime(2030, 3, day, hour, minute, second);
}

EventData MakeEvent(const std::string& id, RaceEventType type = RaceEventType::StreetTypeEvent, int reachLevel = 0)
{
    EventData event;
    event._eventId = id;
    event._eventName = id;
    event._raceEventType = type;
    event._eventReachLevel = reachLevel;
    return event;
}

/// Every rival earns a point each `gap` seconds, whoever leads.
void EvenGaps(float gap)
{
    // The base is the whole gap because each factor it could be multiplied by is 1. The five rows
    // stand for hardness 0 to 4.
    EventTimeRemoteConfig settings;
    settings.baseTimeForEventMultipler = gap;
    settings.timeMultiplier = {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};
    settings.belowInRankingOnlineMultiplier = settings.aboveInRankingOnlineMultipler = 1;
    settings.belowInRankingOfflineMultiplier = settings.aboveInRankingOflineMultiplier = 1;
    EventStartScreen::ApplyTimeSettings(settings);
}

std::vector<int> Scores(const EventProfileData& profile)
{
    std::vector<int> scores;
    for (const EventRacerData& rival : profile.eventRacerDatas)
        scores.push_back(rival.score);
    return scores;
}

} // namespace

TEST(EventSchedule, EachTimeOfDayFallsInItsWindowAndABoundaryInTheEarlierOne)
{
    // Windows differ in length over the day. At 3:00 the window that is ending wins over the one
    // that begins, but midnight belongs to the window it opens, as the day has no earlier one.
    const struct {
        DateTime now;
        DateTime start;
        DateTime end;
    } cases[] = {
        {At(13, 20), At(13, 15), At(13, 30)},    {At(14, 7), At(14, 0), At(14, 15)},
        {At(23, 59), At(21, 0), At(0, 0, 0, 2)}, {At(3, 0), At(0, 0), At(3, 0)},
        {At(0, 0), At(0, 0), At(3, 0)},
    };
    for (const auto& c : cases) {
        // The clock is started again for each case so that it takes up the new time. The lambda
        // holds its own copy, as it outlives this pass of the loop.
        DateTime::SetSource([now = c.now] { return now; });
        IndependentClock::Start({"", [] { return TimeSpan{}; }}, {});
        EXPECT_EQ(EventProfile::GetEventStartTime({}), c.start.ToString()) << c.now.ToString();
        EXPECT_EQ(EventProfile::GetEventFinishTime({}), c.end.ToString()) << c.now.ToString();
    }
}

TEST(EventProfile, ANewProfileIsStoredWholeWithNineDifferentRivalsAndThePlayerAtNothing)
{
    StopClockAt(13, 20);
    // Set before the profile is first read, because the player's flag is copied into it when it is
    // made.
    PlayerProfile::SetFlagName("de");
    const EventProfileData profile = EventProfile::GetEventProfileData(MakeEvent("street"));

    EXPECT_EQ(profile.startTime, At(13, 15).ToString());
    EXPECT_EQ(profile.endTime, At(13, 30).ToString());
    ASSERT_EQ(profile.eventRacerDatas.size(), 9u);
    // Starting with the player's id makes the count of 10 below prove that no rival shares it.
    std::set<std::string> ids{profile.playerEventRacerData->playerId};
    std::set<std::string> names;
    for (const EventRacerData& rival : profile.eventRacerDatas) {
        ids.insert(rival.playerId);
        names.insert(rival.playerName);
        EXPECT_FALSE(rival.isPlayer);
        EXPECT_FALSE(rival.lastScoreUpdate);
        // The first start draws only the easier rivals.
        EXPECT_LE(rival.hardnessIndex, 2);
    }
    EXPECT_EQ(ids.size(), 10u);
    EXPECT_EQ(names.size(), 9u);
    EXPECT_TRUE(profile.playerEventRacerData->isPlayer);
    EXPECT_EQ(profile.playerEventRacerData->score, 0);
    EXPECT_EQ(profile.playerEventRacerData->playerFlag, "de");

    const std::string stored = Preferences::GetString("EventDataProfilestreet");
    // The match covers names, order and time format of the stored fields, so renaming or
    // reordering a field fails here.
    EXPECT_THAT(stored, StartsWith(R"({"eventId":"street","isJoined":false,"isShowedStartedPopup":false,)"
                                   R"("startTime":"2030-03-01 13:15:00","endTime":"2030-03-01 13:30:00",)"
                                   R"("gainedScoreFromRace":0,"playerEventRacerData":{"playerId":)"));
    // A rival that has not scored yet is stored with null, not with an empty string.
    EXPECT_THAT(stored, HasSubstr(R"("lastScoreUpdate":null)"));
    EXPECT_EQ(EventProfile::GetEventProfileData(MakeEvent("street")).eventRacerDatas[4].playerId,
              profile.eventRacerDatas[4].playerId)
        << "a second read finds the same profile";
}

TEST(EventProfile, ADamagedProfileIsMadeAfreshAndUnreadableTimesAreWorkedOutAgain)
{
    StopClockAt(13, 20);
    Preferences::SetString("EventDataProfilestreet", "{not a profile");
    // Text that cannot be parsed counts as no profile, and a new one with nine rivals takes its
    // place.
    EXPECT_EQ(EventProfile::GetEventProfileData(MakeEvent("street")).eventRacerDatas.size(), 9u);

    EventProfileData profile = EventProfile::GetEventProfileData(MakeEvent("street"));
    profile.isJoined = true;
    // Only this time is unreadable. It must be worked out from the clock again without losing the
    // joined state or the rivals.
    profile.endTime = " BUG";
    EventProfile::SaveEventProfileData(profile);
    const EventProfileData again = EventProfile::GetEventProfileData(MakeEvent("street"));
    EXPECT_TRUE(again.isJoined);
    EXPECT_EQ(again.endTime, At(13, 30).ToString());
    EXPECT_EQ(again.eventRacerDatas[0].playerId, profile.eventRacerDatas[0].playerId);
}

TEST(EventRivals, TheCatchUpCountsEveryPointUpToNowAndStoresTheFirstOneAhead)
{
    StopClockAt(13, 20);
    EvenGaps(120);
    EventProfileData profile = EventProfile::GetEventProfileData(MakeEvent("street"));
    // Started at 13:15: points at 13:17 and 13:19, the next at 13:21.
    EXPECT_TRUE(EventProfile::CatchUpRivals(profile, At(13, 20)));
    EXPECT_THAT(Scores(profile), Each(2));
    // Despite its name, the field holds the time of the next point, which the next catch-up starts
    // from.
    EXPECT_EQ(profile.eventRacerDatas[0].lastScoreUpdate, At(13, 21).ToString());

    // The result tells whether any score changed; the point at 13:21 is still a second away.
    EXPECT_FALSE(EventProfile::CatchUpRivals(profile, At(13, 20, 59))) << "nothing is due yet";
    // The stored time and the two after it have passed: three points in one pass.
    EXPECT_TRUE(EventProfile::CatchUpRivals(profile, At(13, 25, 30)));
    EXPECT_THAT(Scores(profile), Each(5));
    EXPECT_EQ(profile.eventRacerDatas[0].lastScoreUpdate, At(13, 27).ToString());
}

TEST(EventRivals, RivalsAtOrBelowThePlayerTakeTheirOwnGaps)
{
    StopClockAt(13, 16);
    EventTimeRemoteConfig settings;
    settings.timeMultiplier = {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};
    settings.baseTimeForEventMultipler = 10;
    // A rival with no more points than the player gains one each 10 * 1 s, a rival ahead each 10 *
    // 100 s.
    settings.belowInRankingOnlineMultiplier = 1;
    settings.aboveInRankingOnlineMultipler = 100;
    EventStartScreen::ApplyTimeSettings(settings);

    EventProfileData profile = EventProfile::GetEventProfileData(MakeEvent("street"));
    profile.isJoined = true;
    profile.playerEventRacerData->score = 3;
    profile.eventRacerDatas[1].score = 4;
    EventProfile::CatchUpRivals(profile, At(13, 16));
    // From 13:15 every 10 s while at or below 3, then every 1000 s.
    EXPECT_EQ(profile.eventRacerDatas[0].score, 4);
    // Ahead from the start, this rival waits until 13:31:40 for its first point.
    EXPECT_EQ(profile.eventRacerDatas[1].score, 4);
}

TEST(EventRivals, TheSettlementCountsThePendingPointsOnceAndStopsTheRivalsAtTheEnd)
{
    StopClockAt(13, 20);
    EvenGaps(120);
    EventProfileData profile = EventProfile::GetEventProfileData(MakeEvent("street"));
    profile.isJoined = true;
    // Points won in races wait here until the settlement moves them to the player's score.
    profile.gainedScoreFromRace = 2;
    EventProfile::CatchUpRivals(profile, At(13, 20));

    // The game was closed at 13:20 and opens again at 16:00: points at 13:21 ... 13:29 count, 13:31 does not.
    EXPECT_TRUE(EventProfile::SettleFinishedEvent(profile, At(16, 0)));
    // Two points from the catch-up and five more at 13:21, 13:23, 13:25, 13:27 and 13:29.
    EXPECT_THAT(Scores(profile), Each(7));
    EXPECT_EQ(profile.playerEventRacerData->score, 2);
    EXPECT_EQ(profile.gainedScoreFromRace, 0);
    // The next time lies past the end at 13:30, which is where the counting stopped.
    EXPECT_EQ(profile.eventRacerDatas[0].lastScoreUpdate, At(13, 31).ToString());

    // Comparing the whole profile as text shows a change in any stored field, not only in the
    // scores. A second settlement must neither add points nor report a change.
    const EventProfileData settled = profile;
    EXPECT_FALSE(EventProfile::SettleFinishedEvent(profile, At(17, 0)));
    EXPECT_EQ(Json::Write(profile), Json::Write(settled));
}

TEST(EventRivals, RivalsThatNeverScoredAreSettledFromTheWindowsStart)
{
    StopClockAt(13, 20);
    EvenGaps(240);
    EventProfileData profile = EventProfile::GetEventProfileData(MakeEvent("street"));
    profile.isJoined = true;
    // No catch-up ran before, so there is no stored time to go on from. Counting from 13:20, when
    // the profile was made, would give only 13:24 and 13:28.
    EXPECT_TRUE(EventProfile::SettleFinishedEvent(profile, At(20, 0)));
    // 13:19, 13:23 and 13:27 are before 13:30; 13:31 is past it.
    EXPECT_THAT(Scores(profile), Each(3));
}

TEST(EventRules, TheHardnessDrawWalksTheWeightsFromZeroToAHundred)
{
    // The weights add up along the list and the first row whose sum reaches r is drawn. Here the
    // sums are 50, 80 and 100, so 50 gives row 0, 51 gives row 1 and 81 gives row 2. The rows of
    // weight 0 are never reached.
    const PairList<int, int> first{{0, 50}, {1, 30}, {2, 20}, {3, 0}, {4, 0}};
    const PairList<int, int> normal{{0, 20}, {1, 20}, {2, 20}, {3, 20}, {4, 20}};
    const struct {
        // A reference is enough even for the list written inside the last case: the braces that
        // initialise the array keep that temporary alive as long as the array. There the weights
        // end at 10, below r = 50, and the answer is 0.
        const PairList<int, int>& weights;
        int r;
        int index;
    } cases[] = {{first, 0, 0},   {first, 50, 0},   {first, 51, 1},    {first, 80, 1},
                 {first, 81, 2},  {first, 100, 2},  {normal, 20, 0},   {normal, 21, 1},
                 {normal, 61, 3}, {normal, 100, 4}, {{{0, 10}}, 50, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(EventStartScreen::DrawHardness(c.weights, c.r), c.index) << c.r;
}

TEST(EventRules, RemoteTimingOutOfBoundsLeavesEveryBuiltInSetting)
{
    const EventTimeRemoteConfig builtIn;
    // Starts from the built-in settings and applies one change, so each case below differs from a
    // valid set in a single point.
    const auto with = [](auto change) {
        EventTimeRemoteConfig settings;
        change(settings);
        return settings;
    };
    const struct {
        const char* why;
        EventTimeRemoteConfig settings;
    } faulty[] = {
        {"a gap under a second", with([](auto& s) {
             // With the built-in base of 300 s, a factor of 0.001 would let a rival score every
             // 0.3 s.
             s.timeMultiplier[4] = {0.001f, 1};
         })},
        {"no gap at all", with([](auto& s) { s.baseTimeForEventMultipler = 0; })},
        {"a negative factor", with([](auto& s) { s.aboveInRankingOflineMultiplier = -1; })},
        {"a hole in the day", with([](auto& s) { s.timesOfEvents.erase(s.timesOfEvents.begin() + 2); })},
        {"a time of one digit", with([](auto& s) { s.timesOfEvents[0].value = "3:00:00"; })},
        {"more weights than hardness rows", with([](auto& s) {
             // Hardness runs from 0 to 4, so a weight for 5 has no row of time factors to go with
             // it.
             s.botNormalEntranceHardness.push_back({5, 1});
         })},
    };
    for (const auto& c : faulty)
        EXPECT_TRUE(c.settings.Fault()) << c.why;
    // If the built-in settings had a fault of their own, every case above would pass without
    // testing its change.
    EXPECT_FALSE(builtIn.Fault());

    // The leading :: picks the engine's Ref, since `using namespace testing` also brings in
    // gmock's function of that name.
    const ::Ref<Object> host = Object::Create("Events");
    const ::Ref<EventRemoteController> controller = host->AddComponent<EventRemoteController>();
    // A list left out reads as the built-in one, which is no answer either.
    std::string lacking = Json::Write(with([](auto& s) { s.baseTimeForEventMultipler = 50; }));
    // Renaming the key keeps the text valid JSON, so only the missing list can be the reason for
    // refusing it.
    lacking.replace(lacking.find("\"timesOfEvents\""), std::string_view("\"timesOfEvents\"").size(), "\"other\"");
    for (const std::string& text :
         {lacking, std::string("{broken"), Json::Write(with([](auto& s) { s.baseTimeForEventMultipler = 0.001f; }))}) {
        controller->HandleTitleData({{"EventRemoteTimeConfig", text}});
        // Settings are taken whole or not at all: the first text carries a readable base of 50,
        // which must not get through either.
        EXPECT_EQ(EventStartScreen::baseTimeForEventMultipler, 300) << text;
    }
    // A valid answer under the same key is applied, which shows that the texts above were refused
    // for their content.
    controller->HandleTitleData(
        {{"EventRemoteTimeConfig", Json::Write(with([](auto& s) { s.baseTimeForEventMultipler = 60; }))}});
    EXPECT_EQ(EventStartScreen::baseTimeForEventMultipler, 60);
}

TEST(EventRemoteController, TheReceivedCatalogueTakesEachProfilesWindowAndSettlesWhatEndedWhileClosed)
{
    StopClockAt(13, 20);
    EvenGaps(120);
    // Joined in the last run's 13:15 window, with a race won.
    EventProfileData earlier = EventProfile::GetEventProfileData(MakeEvent("street"));
    earlier.isJoined = true;
    earlier.gainedScoreFromRace = 1;
    EventProfile::SaveEventProfileData(earlier);
    // It is now 15:20, long past the end of the stored window at 13:30.
    IndependentClock::Advance(TimeSpan::FromHours(2));

    const ::Ref<Object> host = Object::Create("Events");
    const ::Ref<EventRemoteController> controller = host->AddComponent<EventRemoteController>();
    std::vector<std::string> updated;
    EventRemoteController::EventLeadearboardUpdated.Add(
        &*controller, [&](const EventData& event) { updated.push_back(event._eventId); });
    controller->HandleTitleData(
        {{"EventDatas", Json::WriteItems(std::vector{MakeEvent("street"), MakeEvent("drift")})}});

    const auto& catalogue = GameData::GetEventsScriptsableObject()->EventDatas;
    ASSERT_EQ(catalogue.size(), 2u);
    // The received events carry no times. The first takes those of its stored profile, although
    // that window is over.
    EXPECT_EQ(catalogue[0]._eventFinishTime, At(13, 30).ToString());
    EXPECT_EQ(catalogue[1]._eventStartTime, At(15, 0).ToString()) << "a new event starts in today's window";
    // Only the joined event had something to settle, so the new one is not reported.
    EXPECT_THAT(updated, ElementsAre("street"));
    const EventProfileData settled = EventProfile::GetEventProfileData(MakeEvent("street"));
    EXPECT_EQ(settled.playerEventRacerData->score, 1);
    // Points from 13:17 to 13:29, two minutes apart, and none for the time after the end.
    EXPECT_THAT(Scores(settled), Each(7));
    // The fallback of 1 makes the check fail if the value was never written.
    EXPECT_EQ(Preferences::GetInt("FirstEntrance", 1), 0);

    // A new profile now draws from every hardness.
    EXPECT_FALSE(EventStartScreen::IsFirstEntranceToEvents());
    EXPECT_TRUE(controller->IsScoring());
    // Removing a profile, even one that is already gone, must not stop the scoring of the others.
    EventProfile::RemoveEventProfile("drift");
    EventProfile::RemoveEventProfile("drift");
    EXPECT_TRUE(controller->IsScoring());

    // The loop's first pass comes a minute later, and leaves the settled event as it was.
    const EventProfileData drift = EventProfile::GetEventProfileData(catalogue[1]);
    updated.clear();
    // Five minutes hold more than two gaps of 120 s, so every rival in the open event is due for
    // points.
    IndependentClock::Advance(TimeSpan::FromMinutes(5));
    RunSeconds(61);
    // An event that is still open is caught up without being joined, while the settled one causes
    // no further update.
    EXPECT_THAT(updated, ElementsAre("drift"));
    EXPECT_THAT(Scores(EventProfile::GetEventProfileData(MakeEvent("street"))), Each(7));
    EXPECT_GT(EventProfile::GetEventProfileData(catalogue[1]).eventRacerDatas[0].score, drift.eventRacerDatas[0].score);
}

TEST(EventRemoteController, OneNewEventIsAnnouncedARunTheMostPlayedFirst)
{
    StopClockAt(13, 20);
    // A street event is announced only to a player with a car of that type, which this one is.
    OwnCar("s_14");
    auto& catalogue = GameData::GetEventsScriptsableObject()->EventDatas;
    // Two events cannot be announced: `locked` asks for level 50, and `drift` for a type of car
    // that the player does not own. Both stand first, so that skipping them is really tested.
    catalogue = {MakeEvent("locked", RaceEventType::StreetTypeEvent, 50),
                 MakeEvent("drift", RaceEventType::DriftTypeEvent), MakeEvent("first"), MakeEvent("second"),
                 MakeEvent("played")};
    EventRemoteController::SetPlayedCountOfEvent(catalogue[4]);
    // Plays are counted by type of event, not by id, so this one also counts for `first` and
    // `second`.
    EXPECT_EQ(Preferences::GetInt("playedStreetTypeEvent"), 1);
    // Played, but its window is over: it has nothing to announce.
    EventProfileData over = EventProfile::GetEventProfileData(catalogue[4]);
    // The window ended 20 minutes before the stopped clock, although the profile itself remains.
    over.endTime = At(13, 0).ToString();
    EventProfile::SaveEventProfileData(over);

    NotifyController::messages.clear();
    EventRemoteController::EventStartedMessage();
    ASSERT_EQ(NotifyController::messages.size(), 1u);
    const auto* announced = dynamic_cast<NewEventStartedMessageEvent*>(NotifyController::messages[0].get());
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->eventData._eventId, "first");
    // The mark is stored in the profile, so a later run passes over this event and comes to the
    // next.
    EXPECT_TRUE(EventProfile::GetEventProfileData(catalogue[2]).isShowedStartedPopup);

    EventRemoteController::EventStartedMessage();
    // Clearing the flag stands for a new run of the game. The call before it found the flag set
    // and queued nothing, which leaves two messages in all.
    EventRemoteController::isShowedEventStarted = false;
    EventRemoteController::EventStartedMessage();
    ASSERT_EQ(NotifyController::messages.size(), 2u) << "the second call of a run queues nothing";
    EXPECT_EQ(dynamic_cast<NewEventStartedMessageEvent&>(*NotifyController::messages[1]).eventData._eventId, "second");
}

TEST(EventProfile, WonRacesWaitAsPendingPointsEachWithItsNoticeInFront)
{
    StopClockAt(13, 20);
    const EventData event = MakeEvent("street");
    {
        // The block ends the log capture before the part that expects no error.
        LogCapture log;
        EventProfile::SetPlayerGainedScoreFromEvent(event, 1);
        // Points for an event that was not joined are dropped and reported as an error.
        EXPECT_THAT(log.errors, ElementsAre("Bug"));
        EXPECT_EQ(EventProfile::GetEventProfileData(event).gainedScoreFromRace, 0);
    }
    EventProfileData profile = EventProfile::GetEventProfileData(event);
    profile.isJoined = true;
    EventProfile::SaveEventProfileData(profile);
    NotifyController::messages.clear();
    // A message that is already waiting shows on which side the notices are added.
    NotifyController::messages.push_back(std::make_shared<EmptyMessageEvent>());
    EventProfile::SetPlayerGainedScoreFromEvent(event, 1);
    EventProfile::SetPlayerGainedScoreFromEvent(event, 1);
    // The profile is read again from storage, so both points must have been saved, not just
    // counted in memory.
    EXPECT_EQ(EventProfile::GetEventProfileData(event).gainedScoreFromRace, 2);
    ASSERT_EQ(NotifyController::messages.size(), 3u);
    // Both notices stand before the message that was queued first.
    EXPECT_TRUE(dynamic_cast<EventScoreMessageEvent*>(NotifyController::messages[0].get()));
    EXPECT_TRUE(dynamic_cast<EventScoreMessageEvent*>(NotifyController::messages[1].get()));
}

TEST(EventRules, OnlyTheFourCarTypeEventsAskForACarOfTheirType)
{
    OwnCar("s_14");
    using enum RaceEventType;
    // False has two meanings here: the first five types ask for no car at all, while the drift
    // event asks for one that the player lacks.
    for (const RaceEventType type : {NormalLeague, BossLeague, RampQuest, HurryToWin, LastFuel, DriftTypeEvent})
        EXPECT_FALSE(EventStartScreen::EvaluateCarTypeHavePlayer(MakeEvent("e", type))) << int(type);
    EXPECT_TRUE(EventStartScreen::EvaluateCarTypeHavePlayer(MakeEvent("e", StreetTypeEvent)));
}

TEST(EventRemoteController, AnEventThatEndsWhileTheGameRunsKeepsThePointsEarnedBeforeTheEnd)
{
    StopClockAt(13, 20);
    EvenGaps(120);
    auto& catalogue = GameData::GetEventsScriptsableObject()->EventDatas;
    // Only `street` is joined below; `open` shows what happens to an event the player never
    // entered.
    catalogue = {MakeEvent("street"), MakeEvent("open")};
    EventProfileData joined = EventProfile::GetEventProfileData(catalogue[0]);
    joined.isJoined = true;
    EventProfile::SaveEventProfileData(joined);
    const ::Ref<Object> host = Object::Create("Events");
    const ::Ref<EventRemoteController> controller = host->AddComponent<EventRemoteController>();
    // Starts the loop directly, without a received catalogue, so settling has to come from the
    // loop itself.
    controller->StartEventScoring();

    // The device sleeps through the end of the window; the first pass after it counts 13:17 to 13:29.
    IndependentClock::Advance(TimeSpan::FromHours(1));
    RunSeconds(61);
    // Without a stop at 13:30, a rival would have 32 points by 14:20.
    EXPECT_THAT(Scores(EventProfile::GetEventProfileData(catalogue[0])), Each(7));
    EXPECT_THAT(Scores(EventProfile::GetEventProfileData(catalogue[1])), Each(0)) << "one never joined is left alone";
}
