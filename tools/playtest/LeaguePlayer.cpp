#include "playtest/LeaguePlayer.h"

#include "core/profile/PlayerProfile.h"
#include "data/leagues/Leagues.h"
#include "data/racing/TrackPreset.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiQuery.h"
#include "menu/loading/LoadingScreenUI.h"
#include "playtest/Fingertip.h"
#include "playtest/Frames.h"
#include "playtest/Hand.h"
#include "playtest/Target.h"
#include "race/entity/CarStatistic.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/league/LeagueRaceStart.h"
#include "race/setup/RaceInfo.h"
#include "race/setup/RaceSettings.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "race_ui/league/DepartureTimerBar.h"
#include "race_ui/league/EliminationEndGameResult.h"
#include "tutorial/intro/TutorialTimelineController.h"

namespace {

/// Real seconds for one race, from the menu back to the menu.
constexpr float LongestRace = 600;
constexpr float ReadingSeconds = 0.5f;
/// Between two looks at the start's button.
constexpr float LookSeconds = 0.1f;
/// A lost boss is tried again after this many races.
constexpr int RacesBetweenBosses = 3;
/// What the first bosses ask to be raced.
constexpr int BossDiamonds = 10;
constexpr float SetupSettlesSeconds = 2;
/// The bosses' set-up shows them in order; the player looks this far each way for one it can race.
constexpr int BossPages = 4;
/// With nothing to press after its end for this long, a race is left through its pause.
constexpr float NothingToPressSeconds = 6;
/// The controls on the way to a race, and how long the player may see none of them before it goes home: longer than the
/// notices and lessons that a menu's start brings take.
constexpr std::array OnTheWay{"PlayButton", "NormalLeaguesButton", "SetupOk", "RaceButton", "UpgradeRace"};
constexpr float OffTheWaySeconds = 40;
constexpr float LongestSetupSeconds = 60;

/// What is pressed in the menu, in order of preference: a new player takes the first car offered; the offers that come
/// over it are declined by their close, short of the fee it watches the video for coins, a boss that is faster is raced
/// all the same, a set-up that cannot start (a boss league still closed) is left, and the trophy road's free gifts are
/// taken. Any other screen gets Return.
constexpr std::array MenuChoices{
    "FirstCarDone", "FirstCar1",           "CloseSettings",     "UpgradeRace",      "WatchAdForCoins",
    "close",        "ClaimFree",           "RaceWithoutLaunch", "RaceButton",       "SetupOk",
    "SetupCancel",  "NormalLeaguesButton", "PlayButton",        "PlayOfflineButton"};
/// Of those, the ones that lead into a race.
constexpr std::array<std::string_view, 6> RaceChoices{"UpgradeRace", "RaceWithoutLaunch",   "RaceButton",
                                                      "SetupOk",     "NormalLeaguesButton", "PlayButton"};
/// What is pressed after the finish, in order of preference; the result screens take Return besides. The player claims
/// the piggy bank when it may, turns the free card only, declines the offers and leaves a lost boss race.
constexpr std::array ResultChoices{"ClaimButton", "SkipButton", "ContinueButton", "NextButton", "CardClaimButton",
                                   "CardsDone",   "NoThanks",   "TapToContinue",  "ExitButton"};

bool Reachable(const char* name)
{
    return Target(name).Point().has_value();
}

/// A lane lesson's arrow, which the player follows with the arrow keys.
bool Shown(const char* name)
{
    const Ref<Object> found = Scenes::FindObject(name);
    return found && found->IsActiveInHierarchy();
}

bool Tap(const char* name)
{
    const auto point = Target(name).Point();
    if (point) {
        Hand::Press(*point);
        Frames::RunSeconds(ReadingSeconds);
    }
    return point.has_value();
}

Ref<LeagueRaceStart> RaceOnTrack()
{
    return Scenes::Find<LeagueRaceStart>();
}

bool RaceIsDecided()
{
    const Ref<GameController> game = GameController::Instance();
    if (!game || !GameController::RaceEntity || !GameController::RaceEntity->PlayerStatistics)
        return false;
    if (game->IsEliminationRace())
        return EliminationEndGameResult::resultPoll > 0 &&
               (game->eliminatedCars.size() + 1 >= game->m_AllCars.size() ||
                std::ranges::count(game->eliminatedCars, GameController::RaceEntity->PlayerStatistics) > 0);
    return GameController::RaceEntity->PlayerStatistics->IsFinished();
}

int PlayerPlace()
{
    const Ref<GameController> game = GameController::Instance();
    if (game->IsEliminationRace())
        return EliminationEndGameResult::resultPoll;
    const auto& order = GameController::RaceEntity->CarsStatistics;
    return int(std::ranges::find(order, GameController::RaceEntity->PlayerStatistics) - order.begin()) + 1;
}

} // namespace

void LeaguePlayer::Play(int races)
{
    // A run of tracks that the last race began is raced to its end, so that the player stops in the menu all the same.
    bool inRun = false;
    while (racesPlayed < races || inRun) {
        const double deadline = Time::PreciseRealNow() + LongestRace;
        lastOnTheWay = 0;
        for (const int before = racesPlayed; racesPlayed == before;) {
            if (Time::PreciseRealNow() > deadline)
                throw Fingertip::Stuck(RaceOnTrack() ? "the race's end" : "a race to start");
            if (RaceOnTrack() && LoadingScreenUI::IsLoaded())
                Race();
            else if (Scenes::Find<TutorialTimelineController>())
                PassTutorial();
            else
                PassMenu();
        }
        // Back to the menu, where the race's pay-out and notices come; or on to the next race of a run of tracks,
        // which loads behind the loading screen.
        const Ref<LeagueRaceStart> finished = RaceOnTrack();
        const std::shared_ptr<RaceInfo> run = RaceSettings::selectedLootInfo;
        const auto runGoesOn = [&] {
            return run && RaceSettings::selectedLootInfo == run && run->completedRaceCount < run->targetRaceCount;
        };
        bool nextOfRun = false;
        while (!nextOfRun && (RaceOnTrack() || !Reachable("PlayButton"))) {
            if (Time::PreciseRealNow() > deadline)
                throw Fingertip::Stuck("the home tab's PlayButton after the race");
            if (const Ref<LeagueRaceStart> track = RaceOnTrack(); track && track != finished && runGoesOn()) {
                nextOfRun = true;
                continue;
            }
            if (!RaceOnTrack() && LoadingScreenUI::Instance() && runGoesOn()) {
                Frames::RunSeconds(LookSeconds);
                continue;
            }
            if (RaceOnTrack())
                PassAfterFinish();
            else if (!Reachable("PlayButton"))
                PassMenu(false);
        }
        inRun = nextOfRun;
        if (!idle && !nextOfRun && racesPlayed < races) {
            errands.Run();
            // A live event's race is entered from its own grid.
            errands.EnterEvent();
            betweenRaces = true;
        }
    }
}

void LeaguePlayer::Race()
{
    if (betweenRaces)
        fmt::print("{}\n", errands.TakeLine());
    betweenRaces = false;
    ++racesSinceBoss;
    reported = launched = false;
    stuckSince = setupSince = 0;
    EliminationEndGameResult::resultPoll = 0;
    while (RaceOnTrack() && !RaceIsDecided()) {
        if (Time::Scale() < 0.5f) {
            // A lesson waits for its launch, its lane change or its booster, or a popup for its answer; the start's
            // slow motion waits for nothing.
            Hand::PressKeyIfItActs(Key::Return);
            for (const Key key : {Key::Digit1, Key::Digit2, Key::Digit3, Key::R})
                if (Time::Scale() < 0.5f)
                    Hand::PressKeyIfItActs(key);
            if (Shown("SwipeLeftArrow") || Shown("SwipeEitherArrow"))
                Hand::PressKeyIfItActs(Key::Left);
            if (Shown("SwipeRightArrow"))
                Hand::PressKeyIfItActs(Key::Right);
        } else if (!GameController::RaceIsStarted()) {
            // On the line: the perfect launch, once its button is ready.
            const auto bar = Scenes::Find<DepartureTimerBar>();
            const bool stock =
                PlayerProfile::PerfectLaunchBoosterCount() > 0 || PlayerCarAbilityViewController::limitlessPerfect;
            if (!idle && !launched && bar && bar->IsPerfectActive() && stock && Tap("PerfectLaunchButton"))
                launched = true;
            Frames::RunSeconds(LookSeconds);
        } else if (idle) {
            Frames::RunSeconds(ReadingSeconds);
        } else {
            driver.Act();
        }
    }
    if (RaceOnTrack())
        Report();
}

void LeaguePlayer::Report()
{
    ++racesPlayed;
    const RaceInfo& race = *RaceSettings::selectedLootInfo;
    const int place = PlayerPlace();
    errands.Raced(place == 1, RaceSettings::selectedLeague && !RaceSettings::selectedLeague->isEventLeague &&
                                  !RaceSettings::selectedLeague->isBoss);
    fmt::print("race league={} track={} laps={} won={:d} place={}\n",
               RaceSettings::selectedLeague ? RaceSettings::selectedLeague->leagueId : "none",
               race.CurrentTrack.key->m_TrackName, race.CurrentTrack.value, place == 1, place);
}

// The scripted first race: the player keeps the name the game made up and takes the first of the three cars.
void LeaguePlayer::PassTutorial()
{
    if (Tap("ConfirmName") || LeagueErrands::ChooseFirstCar())
        return;
    Frames::RunSeconds(ReadingSeconds);
}

void LeaguePlayer::PassMenu(bool toRace)
{
    // The booster slot's lesson leaves one way on, and then lets one booster of the list be picked.
    const auto controls = UiQuery::Controls();
    // On the way to a race, a screen that leads to none for long, such as one that the player did not open itself,
    // is left for home.
    const double now = Time::PreciseRealNow();
    if (!toRace || lastOnTheWay == 0 || std::ranges::any_of(OnTheWay, Reachable))
        lastOnTheWay = now;
    else if (now - lastOnTheWay > OffTheWaySeconds) {
        lastOnTheWay = now - OffTheWaySeconds + ReadingSeconds;
        if (!Tap("HomeTabButton"))
            Hand::PressKeyIfItActs(Key::Escape);
        return;
    }
    // DONE can be pressed before a car is picked, and then does nothing.
    if (LeagueErrands::ChooseFirstCar())
        return;
    if (controls.size() == 1 && controls.front().object->Name() == "BoosterSlot1") {
        inBoosterLesson = Tap("BoosterSlot1");
        return;
    }
    if (Reachable("BoosterList")) {
        for (const auto& control : controls)
            if (inBoosterLesson && Reachable("BoosterList") && control.object->Name() != "BoosterList" &&
                control.object->Name() != "BoosterBuyMore")
                Tap(control.object->Name().c_str());
        inBoosterLesson = false;
        Hand::PressKeyIfItActs(Key::Escape);
        return;
    }
    // A race of an event comes back to the event's screens, whose race the main action would enter again: the player
    // goes home, and to its league from there.
    if (Reachable("EventRace") || Reachable("EventRow10")) {
        if (!Tap("HomeTabButton"))
            Hand::PressKeyIfItActs(Key::Escape);
        return;
    }
    // The trophy road opens by itself at a gift that a race has reached.
    if (Tap("ClaimFree")) {
        errands.Claimed("road");
        return;
    }
    // On its way home after a race, an invitation that leads to a set-up or a grid is left there.
    if (!toRace) {
        if (Tap("SetupCancel") || Tap("QualifyBack") || Tap("RaceTypeBack"))
            return;
        if (std::ranges::any_of(MenuChoices, [](const char* name) {
                return !std::ranges::count(RaceChoices, std::string_view(name)) && Tap(name);
            }))
            return;
    } else {
        // PLAY does nothing under a locked league, where the home's carousel may have been left: the player browses
        // back to one that it may race.
        if (Reachable("PlayButton") && Shown("LeagueLock") && Tap("PreviousLeague"))
            return;
        // A set-up that no press leads on from, such as a boss's whose OK does nothing below its level, is left, and a
        // league raced instead. The car chooser comes over it on the way.
        if (Reachable("PlayButton"))
            setupSince = 0;
        else if (setupSince == 0 && Reachable("SetupOk"))
            setupSince = now;
        else if (setupSince > 0 && now - setupSince > LongestSetupSeconds && Tap("SetupCancel")) {
            setupSince = 0;
            bossSetup = false;
            racesSinceBoss = 0;
            return;
        }
        if (!idle && ChooseRace())
            return;
        if (std::ranges::any_of(MenuChoices, Tap))
            return;
    }
    // The grid rolls to the player's pole by itself; what else stands in the way takes Return.
    Hand::PressKeyIfItActs(Key::Return);
    Frames::RunSeconds(ReadingSeconds);
}

// A boss is tried every few races, while one is open and unbeaten: the boss set-up is walked to the first boss that
// can be raced, and left when there is none. On a set-up it can start, the player takes its fastest fitting car.
bool LeaguePlayer::ChooseRace()
{
    if (Reachable("BossLeaguesButton") && Reachable("NormalLeaguesButton")) {
        bossSetup = racesSinceBoss >= RacesBetweenBosses && PlayerProfile::Diamond() >= BossDiamonds;
        if (bossSetup)
            racesSinceBoss = 0;
        bossPages = 0;
        return Tap(bossSetup ? "BossLeaguesButton" : "NormalLeaguesButton");
    }
    // The set-up comes in, or turns its page, before OK can be pressed. It opens at the last boss within reach: the
    // player looks back to the first, then on from there. A boss beaten already shows OK, which does nothing.
    const auto beaten = [] {
        const auto& league = RaceSettings::selectedLeague;
        return league && league->isBoss &&
               std::ranges::count(PlayerProfile::GetCompletedBossLeagues(), league->leagueId);
    };
    if (bossSetup && Reachable("SetupCancel") &&
        (!Frames::RunUntil([] { return Reachable("SetupOk"); }, SetupSettlesSeconds) || beaten())) {
        const bool back = bossPages < BossPages && Reachable("PreviousLeague");
        if (!back && bossPages < BossPages)
            bossPages = BossPages;
        if (bossPages++ < 2 * BossPages && Tap(back ? "PreviousLeague" : "NextLeague"))
            return true;
        bossSetup = false;
        return Tap("SetupCancel");
    }
    if (Reachable("SetupOk") && LeagueErrands::BestCar()) {
        errands.ChooseCar();
        return true;
    }
    return false;
}

// Until the result screens are there to lead on, a finished race is left through its pause.
void LeaguePlayer::PassAfterFinish()
{
    if (std::ranges::any_of(ResultChoices, Tap)) {
        stuckSince = 0;
        return;
    }
    const double now = Time::PreciseRealNow();
    if (stuckSince == 0)
        stuckSince = now;
    if (now - stuckSince > NothingToPressSeconds) {
        LeaveRace();
        return;
    }
    Hand::PressKeyIfItActs(Key::Return);
    Frames::RunSeconds(ReadingSeconds);
}

void LeaguePlayer::LeaveRace()
{
    stuckSince = 0;
    Hand::PressKeyIfItActs(Key::Escape);
    Frames::RunSeconds(ReadingSeconds);
    if (!Tap("QuitRaceButton") || !Tap("QuitYes"))
        Frames::RunSeconds(ReadingSeconds);
}
