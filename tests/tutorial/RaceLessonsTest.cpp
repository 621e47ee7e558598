/*
 * Plays race lessons inside a league race and checks when each one stops time and sound, what lets
 * the race go on, and what the player's profile holds afterwards. Static flags and booster choices
 * are set in the fixtures before a test calls `Start`, which sets the race going. A test then
 * waits with `RunUntil` for a box, an arrow or a state, acts through taps, swipes or direct calls,
 * and mostly runs two frames before it reads the result. Time scale is the state that the lessons,
 * the camera choice and the controls warning share, so much of the checking is about who may set
 * it back to running.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/boosters/Booster.h"
#include "abilities/rage/RageObserver.h"
#include "core/components/MouseOnGameObjectsCheckher.h"
#include "core/profile/PlayerProfile.h"
#include "data/racing/RegimeSettings.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "race/flow/GameController.h"
#include "race/setup/RaceInfo.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race/setup/Racer.h"
#include "race_ui/GameUiController.h"
#include "race_ui/boosters/CustomAbilityView.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "race_ui/league/DepartureTimerBar.h"
#include "race_ui/league/LeagueRaceFixture.h"
#include "support/GameScreen.h"
#include "tutorial/GamePlayTutorialController.h"
#include "tutorial/TutorialMessageBoxes.h"
#include "vehicles/camera/CameraViewPopController.h"
#include "vehicles/driving/CarStrafing.h"
#include "vehicles/physics/CarController.h"

namespace {

// The after-tutorial flag is static and outlives a test, so TearDown clears it even when an ASSERT
// has ended the test early.
class RaceLessons : public LeagueRaceFixture {
protected:
    void SetUp() override
    {
        GameController::IsRaceAfterTutorial = true;
        // Two boosters let a test see that a launch spends exactly one: the count goes from 2 to
        // 1, not merely to zero.
        PlayerProfile::SetPerfectLaunchBoosterCount(2);
    }
    void TearDown() override { GameController::IsRaceAfterTutorial = false; }

    // Not the opposite of `Running`: with time at 0 and volume still at 1 both are false, so a
    // lesson that stops only one of the two fails either check.
    static bool Stopped() { return Time::Scale() == 0 && AudioListener::Volume() == 0; }
    static bool Running() { return Time::Scale() == 1 && AudioListener::Volume() == 1; }
    static void Strafe(bool left) { GameController::PlayerCar()->GetComponent<CarStrafing>()->Swipe(left); }
    // Covers just the one-way arrows; the arrow for a slam, `SwipeEitherArrow`, is looked up by
    // its own name.
    static bool Arrow() { return GameScreen::Shows("SwipeLeftArrow") || GameScreen::Shows("SwipeRightArrow"); }

    // Has to return void, because the ASSERT macros leave by a plain return. A failure here ends
    // this helper alone and not the test that called it.
    void PickAView()
    {
        ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find<CameraViewPopController>()); }, 5));
        EXPECT_EQ(Time::Scale(), 0) << "the view's choice holds the race";
        EXPECT_FALSE(Ui()->RageView->IsActiveSelf());
        GameScreen::Tap("ChaseViewButton");
        RunFrames(2);
        EXPECT_EQ(Time::Scale(), 1);
    }
};

} // namespace

TEST_F(RaceLessons, TheLaunchTheLaneAndTheSlamEachStopTheRaceUntilThePlayerDoesIt)
{
    Start({.perfectLaunchLearnt = false});
    PickAView();
    EXPECT_TRUE(DepartureTimerBar::IsPerfectLaunchShowed()) << "stored before the first wait";

    ASSERT_TRUE(RunUntil([] { return GameScreen::Shows("TurboLaunchMessageBox"); }, 10));
    EXPECT_TRUE(Stopped());
    // The box is left standing for a while to show that waiting spends no booster; the count drops
    // only after the tap.
    RunSeconds(1.5f);
    EXPECT_EQ(PlayerProfile::PerfectLaunchBoosterCount(), 2);
    GameScreen::Tap("LaunchLessonButton");
    RunFrames(2);
    EXPECT_FALSE(GameScreen::Shows("TurboLaunchMessageBox"));
    EXPECT_TRUE(Running());
    EXPECT_EQ(PlayerProfile::PerfectLaunchBoosterCount(), 1) << "the press launched the car";

    ASSERT_TRUE(RunUntil(&Arrow, 5));
    EXPECT_TRUE(Stopped());
    // The arrow may point either way, so the swipes are derived from it. With the right arrow
    // showing, `right` is true: `Strafe(true)` swipes left and must leave the arrow up, then
    // `Strafe(false)` swipes right and must clear it.
    const bool right = GameScreen::Shows("SwipeRightArrow");
    Strafe(right);
    RunFrames(2);
    EXPECT_TRUE(Arrow()) << "a change the other way is not the one asked for";
    Strafe(!right);
    RunFrames(2);
    EXPECT_FALSE(Arrow());
    EXPECT_TRUE(Running());

    // A rival brought alongside is the car to slam, whichever way.
    RunSeconds(2.5f);
    EXPECT_FALSE(GameScreen::Shows("SwipeEitherArrow")) << "nobody is alongside yet";
    const Ref<CarController> player = GameController::PlayerCar();
    const Ref<CarController> rival = GameController::AllCars().at(1);
    // The rival is put back beside the player at every poll, since the race is running and one
    // placement would not keep the two cars level until the arrow shows.
    ASSERT_TRUE(RunUntil(
        [&] {
            rival->GetObject()->SetPosition(player->Position() + Vec3{-3.5f, 0, 0});
            return GameScreen::Shows("SwipeEitherArrow");
        },
        3));
    EXPECT_TRUE(Stopped());
    Strafe(true);
    RunFrames(2);
    EXPECT_FALSE(GameScreen::Shows("SwipeEitherArrow"));
    EXPECT_TRUE(Running());
}

TEST_F(RaceLessons, EveryTurboThatEndsBringsBackTheRage)
{
    Start({.perfectLaunchLearnt = false});
    PickAView();
    const Ref<CarAbilityController> abilities = GameController::PlayerCar()->CarAbilityController();
    // The observer is tested for null before its flag is read, as it may not exist yet in the
    // first frames of the wait.
    ASSERT_TRUE(RunUntil([&] { return abilities->rageObserver && abilities->rageObserver->rageInitiliazed; }, 10));
    EXPECT_FALSE(abilities->rageObserver->CanIncreaseRage);
    // Both values are forced to false in each round, so only the turbo's end can make them true.
    // The second round catches a handler that would answer once and then be gone.
    for (int turbo = 0; turbo < 2; ++turbo) {
        Ui()->RageView->SetActive(false);
        abilities->rageObserver->CanIncreaseRage = false;
        abilities->OnTurboFinish.SafeInvoke();
        EXPECT_TRUE(Ui()->RageView->IsActiveSelf()) << turbo;
        EXPECT_TRUE(abilities->rageObserver->CanIncreaseRage) << turbo;
    }
}

TEST_F(RaceLessons, SkipBooksAWonRaceAndLeavesAsTheQuitDoes)
{
    // Gives the last scene load an empty menu, so the test can end there without a real one being
    // built.
    WriteResource("Scenes/MenuScene.xml", "<Scene/>");
    Start({.perfectLaunchLearnt = false});
    PickAView();
    ASSERT_TRUE(RunUntil([] { return GameScreen::Shows("SkipRaceButton"); }, 10));
    std::vector<std::string> loaded;
    // Subscribed only now, so the list starts with the scenes that the skip loads and leaves out
    // those of the race's own start.
    Scenes::OnLoaded.Add([&](const std::string& scene) { loaded.push_back(scene); });
    // Copied before the tap, because the scenes change after it while the rewards are still
    // checked under this regime's id.
    const std::string regime = RaceSettings::selectedRegime->regimeId;

    GameScreen::Tap("SkipRaceButton");
    ASSERT_TRUE(RunUntil([&] { return !loaded.empty() && loaded.back() == "MenuScene"; }, 10));
    EXPECT_EQ(loaded, (std::vector<std::string>{"IntersitialAdScene", "MemoryScene", "MenuScene"}));
    EXPECT_TRUE(Running());
    EXPECT_FALSE(GameController::IsRaceAfterTutorial) << "or the next race would take no fee and book nothing";
    EXPECT_TRUE(PlayerProfile::IsGameTutorialCompleted());
    EXPECT_EQ(PlayerProfile::MemoryCoin(), 500);
    EXPECT_EQ(PlayerProfile::MemoryStar(), 3);
    EXPECT_EQ(PlayerProfile::GetMemoryXpOfRegime(regime).second, 35);
    EXPECT_EQ(PlayerProfile::LastPlayedRegimeId(), regime);
}

namespace {

class ControlsWarning : public LeagueRaceFixture {
protected:
    static Ref<GamePlayTutorialController> Lessons() { return Scenes::Find<GamePlayTutorialController>(); }
    /// Until the warning takes a tap, and the tap.
    static void CloseWarning()
    {
        RunSeconds(4);
        GameScreen::Press(Key::Return);
        RunFrames(2);
    }
};

} // namespace

TEST_F(ControlsWarning, RestoresTheSpeedItFoundUnlessALessonHoldsTheRaceAndShowsAgainTheBoxItHid)
{
    Start();
    RunUntilGo();
    // The boxes are searched for among hidden objects too, as they need not be active at this
    // point.
    const Ref<TutorialMessageBoxes> boxes = Scenes::Find<TutorialMessageBoxes>(Hidden::Include);
    boxes->startMessageBox->SetActive(true);
    // A speed other than 1 tells the two outcomes apart: a warning that simply reset time to 1
    // would fail the check for 2 below.
    Time::SetScale(2);

    Lessons()->OnPressedScreenTouch();
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(boxes->startMessageBox->IsActiveSelf()) << "the warning stands in its place";
    CloseWarning();
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_TRUE(boxes->startMessageBox->IsActiveSelf());
    // `CloseWarning` lets four seconds pass while the time scale is 0, so a total above 3 can come
    // only from unscaled time.
    EXPECT_GT(PlayerProfile::TotalSecondInTutorial(), 3) << "the warning's real time counts as the tutorial's";

    boxes->startMessageBox->SetActive(false);
    // The same warning again, this time over a lesson's own pause: the speed it finds is 0, and
    // closing it must not start the race.
    Lessons()->PauseGame(true);
    Lessons()->OnPressedScreenTouch();
    CloseWarning();
    EXPECT_EQ(Time::Scale(), 0) << "the lesson that holds the race still holds it";
}

namespace {

class BoosterPlan : public LeagueRaceFixture {
protected:
    void SetUp() override { RaceSetupSettings::selectedAbilityIds = {"turbo_1", "slick_1", "sleep_1"}; }

    // Finds the button through the ability bound to it, and returns null when none carries that
    // booster id, so callers check the result before they use it.
    static Ref<CustomAbilityView> Button(const std::string& booster)
    {
        for (const auto& [view, ability] : Ui()->playerCarAbilityViewController->abilityViewCustom)
            if (ability->boosterId == booster)
                return view;
        return nullptr;
    }
};

} // namespace

TEST_F(BoosterPlan, TheStoppingPlanHoldsTheRaceAtTheSleepBoosterUntilItIsUsedWhateverTheWarningsSay)
{
    Start();
    const Ref<GamePlayTutorialController> lessons = Scenes::Find<GamePlayTutorialController>();
    lessons->StartRoutine(lessons->StartGamePlayCoroutine());
    const Ref<CustomAbilityView> sleep = Button("sleep_1");
    ASSERT_TRUE(sleep);
    // A stopped race alone does not show which booster it waits for; the sleep button must be
    // usable as well.
    ASSERT_TRUE(RunUntil([&] { return Time::Scale() == 0 && sleep->viewInteractable; }, 20));
    RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 0);

    const Ref<MouseOnGameObjectsCheckher> watcher = Scenes::Find<MouseOnGameObjectsCheckher>();
    ASSERT_TRUE(watcher);
    // Two touches in a row count as one while the warning is up. After it is closed, the next
    // `Evaluate` brings the count to 2, which shows that touches are accepted again.
    watcher->Evaluate();
    watcher->Evaluate();
    EXPECT_EQ(lessons->touchCount, 1) << "a touch while the warning shows opens no second one";
    RunSeconds(4);
    GameScreen::Press(Key::Return);
    RunFrames(2);
    EXPECT_FALSE(lessons->cliked);
    EXPECT_EQ(Time::Scale(), 0) << "the warning leaves the plan's stop";
    watcher->Evaluate();
    EXPECT_EQ(lessons->touchCount, 2);

    // Takes the place of using the booster: once the button is no longer usable, the plan lets
    // time run.
    sleep->viewInteractable = false;
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BoosterPlan, TheDepartureLessonEndsOnlyOnAFullSwingOfThePowerBar)
{
    Start();
    const Ref<GamePlayTutorialController> lessons = Scenes::Find<GamePlayTutorialController>();
    lessons->StartRoutine(lessons->TouchDepartureCorotuine());
    const Ref<Slider> power = Ui()->departureTimerBar->PowerBarMask;
    // The test moves the bar, not the engine's revs.
    Ui()->departureTimerBar->StopAllRoutines();
    // The touch comes before any movement of the bar, and touching and letting go do not complete
    // the lesson by themselves.
    InputFeed::FingerDown({10, 10});
    RunFrames(2);
    InputFeed::FingerUp();
    // A high value counts only after a low one. The bar starts at 0.9, falls through 0.5 to 0.2
    // and climbs to 0.6 without ending the lesson; 0.7 on the way back up then completes it,
    // although the earlier 0.9 was higher.
    for (const float value : {0.9f, 0.5f, 0.2f, 0.6f}) {
        power->SetValue(value);
        RunFrames(2);
        EXPECT_FALSE(lessons->touchDepartureCoroutineCompleted) << value;
    }
    power->SetValue(0.7f);
    RunFrames(2);
    EXPECT_TRUE(lessons->touchDepartureCoroutineCompleted);
}
