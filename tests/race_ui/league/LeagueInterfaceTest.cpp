/*
 * Plays league races through their interface and checks what is on screen at the countdown, pause,
 * quit, lap change, finish and other moments. Each test calls Start, and those that need a running
 * race go on with RunUntilGo. They then call the interface's button handlers or change the race
 * state directly, and mostly let some frames pass before looking. The time scale and several race
 * flags and events are static, so the tests read and set them without going through an object.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/observers/ComboObserver.h"
#include "core/util/Numbers.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "menu/loading/IntersitialScene.h"
#include "menu/loading/QuitGamePopup.h"
#include "race/entity/CarStatistic.h"
#include "race/entity/PositioningCar.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/setup/Racer.h"
#include "race/spawn/Point.h"
#include "race_ui/GameUiController.h"
#include "race_ui/league/CountDown.h"
#include "race_ui/league/DepartureTimerBar.h"
#include "race_ui/league/LeagueRaceFixture.h"
#include "race_ui/league/RacePanelUI.h"
#include "race_ui/league/TotalComboView.h"
#include "race_ui/league/TrackLine.h"
#include "vehicles/camera/CameraSwitchController.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/physics/CarController.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class LeagueInterface : public LeagueRaceFixture {
protected:
    // A null reference counts as not shown, so a negative check also passes for a part that does
    // not exist.
    static bool Shown(const Ref<Object>& part) { return part && part->IsActiveInHierarchy(); }
    // Components have no hierarchy state of their own here, so this overload asks the object that
    // carries them. A Ref<Object> still picks the plain overload above.
    template <class T>
    static bool Shown(const Ref<T>& part)
    {
        return part && part->GetObject()->IsActiveInHierarchy();
    }
};

TEST_F(LeagueInterface, TheCountdownStartsTheRaceAtGoAndGoesHalfASecondLater)
{
    Start();
    int starts = 0;
    CountDown::RaceStarted.Add([&] { ++starts; });
    const Ref<Object> countdown = Ui()->CountDown;
    // The samples lie on both sides of GO: nothing has started at 3.3 seconds, the race has
    // started at 3.6 with the countdown still up, and at 4.2 the countdown is gone.
    RunSeconds(3.3f);
    EXPECT_FALSE(Game().CountDownCompleted);
    EXPECT_FALSE(GameController::RaceIsStarted());
    RunSeconds(0.3f);
    EXPECT_TRUE(Game().CountDownCompleted);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(countdown->IsActiveSelf());
    RunSeconds(0.6f);
    EXPECT_FALSE(countdown->IsActiveSelf());
    EXPECT_TRUE(GameController::RaceIsStarted());
    EXPECT_TRUE(Shown(Ui()->trackLine));
}

TEST_F(LeagueInterface, APauseBeforeGoBringsBackTheStartAndOneAfterItTheProgressStrip)
{
    Start();
    const auto ui = Ui();
    ui->PauseGameButtonPressed();
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Shown(ui->gameMainMenu));
    for (const Ref<Object>& part : {ui->InGameMenu, ui->CountDown, Ref<Object>(ui->departureTimerBar->GetObject()),
                                    Ref<Object>(ui->racePanelUI->GetObject())})
        EXPECT_FALSE(Shown(part)) << part->Name();
    // The race stands still behind the pause: the countdown does not run out.
    RunSeconds(6);
    // Six seconds is longer than the whole countdown, which is over by 3.6, so one that ignored
    // the time scale would have completed by now.
    EXPECT_FALSE(Game().CountDownCompleted);

    ui->ContiuneGameButtonPressed();
    RunFrames(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Shown(ui->gameMainMenu));
    EXPECT_TRUE(Shown(ui->CountDown));
    EXPECT_TRUE(Shown(ui->departureTimerBar));
    // The progress strip belongs to the running race, so resuming before GO must not bring it up.
    EXPECT_FALSE(Shown(ui->trackLine));

    RunUntilGo();
    // Freezing the race first makes the pause find a scale of 0. A resume that merely put back the
    // scale found at the pause would give 0 again.
    Time::SetScale(0);
    ui->PauseGameButtonPressed();
    ui->ContiuneGameButtonPressed();
    RunFrames(1);
    // A pause that found the race already frozen does not leave it frozen.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Shown(ui->trackLine));
    EXPECT_TRUE(Shown(ui->InGameMenu));
}

TEST_F(LeagueInterface, QuittingFromThePauseLeavesThroughTheInterstitialAtFullSpeed)
{
    // An empty scene under the menu's name lets the route end there without building the real
    // menu.
    WriteResource("Scenes/MenuScene.xml", "<Scene/>");
    Start();
    RunUntilGo();
    std::vector<std::string> loaded;
    Scenes::OnLoaded.Add([&](const std::string& scene) { loaded.push_back(scene); });
    // Set to true beforehand so that the check at the end shows that quitting clears it.
    GameController::IsRaceAfterTutorial = true;
    int zoomResets = 0;
    QuitGamePopup::OnQuitMenu.Add([&] { ++zoomResets; });

    Ui()->PauseGameButtonPressed();
    Ui()->QuitGameButtonPressed();
    ASSERT_TRUE(RunUntil([&] { return !loaded.empty() && loaded.back() == "MenuScene"; }, 10));
    // The full list is compared, so an extra scene, a missing one or a changed order fails.
    EXPECT_THAT(loaded, ElementsAre("IntersitialAdScene", "MemoryScene", "MenuScene"));
    // The pause had stopped time, so quitting has to restore the scale or the menu would stand
    // still.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(GameController::IsRaceAfterTutorial);
    EXPECT_FALSE(IntersitialScene::ShowAd);
    EXPECT_EQ(zoomResets, 1);
}

TEST_F(LeagueInterface, TheQuitPopupAsksOverEverythingAndItsCancelKeepsTheRace)
{
    Start();
    Ui()->OnPressedStopGame();
    const auto popup = Scenes::Find<QuitGamePopup>();
    ASSERT_TRUE(popup);
    // Being the last child among its siblings is what puts the popup's parent over the rest of the
    // interface.
    EXPECT_EQ(Ui()->quitGamePopupParent->Parent()->Children().back(), Ui()->quitGamePopupParent);
    popup->OnPressedCancel();
    RunFrames(2);
    EXPECT_FALSE(Scenes::Find<QuitGamePopup>());
    // The track is still the active scene, so cancelling has not started the way out.
    EXPECT_EQ(Scenes::ActiveName(), "TrackOsaka");
}

TEST_F(LeagueInterface, TheLapCaptionCountsLapsAndMarksTheFinalOneWithItsSound)
{
    // With three laps, lap 2 is an ordinary one, lap 3 is the final one and lap 4 lies past the
    // end.
    Start({.laps = 3});
    RunUntilGo();
    const auto ui = Ui();
    const auto player = GameController::RaceEntity->PlayerStatistics;
    // Reports a lap without driving it: the lap number is set by hand and the handler called
    // directly. The text is cleared first so that a caption left from an earlier call cannot pass
    // for a new one, and an inactive label comes back as "(hidden)".
    const auto caption = [&](int lap) {
        ui->lapCounter->SetText("");
        player->PositioningCar->CurrentLap = lap;
        ui->HandleLapFinished(player);
        return ui->lapCounter->GetObject()->IsActiveSelf() ? ui->lapCounter->Text() : std::string("(hidden)");
    };
    EXPECT_EQ(caption(2), "LAP 2");
    EXPECT_FALSE(ui->finalLapSource->IsPlaying());
    RunSeconds(1);
    // The caption takes itself down within a second, which also gives the next call a hidden label
    // to start from.
    EXPECT_FALSE(ui->lapCounter->GetObject()->IsActiveSelf());
    EXPECT_EQ(caption(3), "FINAL LAP");
    EXPECT_TRUE(ui->finalLapSource->IsPlaying());
    RunSeconds(1);
    EXPECT_EQ(caption(4), "(hidden)");
    // At the finish the last line reports the last lap once more.
    player->PositioningCar->ForceFinish();
    // Lap 3 showed "FINAL LAP" a moment ago; the only thing that differs now is that the car has
    // finished.
    EXPECT_EQ(caption(3), "(hidden)");
}

TEST_F(LeagueInterface, TheComboTotalOnScreenFollowsThePlayersScoreAsItGrows)
{
    Start();
    RunUntilGo();
    const auto combo = GameController::PlayerCar()->CarAbilityController()->comboObserver;
    // The race is already running, so the score need not be 0 here, and the checks are made
    // against this starting value.
    const int before = combo->racer->racerCurrentComboScore;
    combo->AddComboValue(3);
    combo->AddComboValue(4);
    RunSeconds(0.5f);
    // At least 7 more and not exactly 7, because the race goes on during the half second and may
    // add to the score itself.
    EXPECT_GE(combo->racer->racerCurrentComboScore, before + 7);
    EXPECT_EQ(Ui()->totalComboView->scoreText->Text(), std::to_string(combo->racer->racerCurrentComboScore));
    // Large totals are grouped by thousands.
    combo->AddComboValue(1000);
    RunSeconds(0.5f);
    EXPECT_EQ(Ui()->totalComboView->scoreText->Text(), WithThousands(combo->racer->racerCurrentComboScore));
}

TEST_F(LeagueInterface, EveryCarHasAMarkerOnTheProgressStripThatMovesWithIt)
{
    Start();
    RunUntilGo();
    RunSeconds(5);
    const auto& markers = Ui()->trackLine->sortOnMapDictionary;
    // Asserted before the loop, since a loop over an empty map would pass without checking a
    // single marker.
    ASSERT_EQ(markers.size(), GameController::RaceEntity->CarsStatistics.size());
    for (const auto& [record, marker] : markers) {
        EXPECT_GT(TrackLine::RaceShare(*record), 0);
        EXPECT_GT(RectOf(marker)->AnchoredPosition().x, 0);
    }
}

TEST_F(LeagueInterface, TheResultScreenOpensAtThePlayersFinishWithTheRacePanelsAway)
{
    Start({.laps = 1});
    RunUntilGo();
    int finished = 0;
    // Counts the calls so that a finish reported twice would show, which the state of the panels
    // alone would not reveal.
    Ui()->GameFinished.Add(Ui(), [&] { ++finished; });
    // Ends the race for the player at once, without driving the remaining distance.
    GameController::PlayerCar()->PositioningCar()->ForceFinish();
    RunFrames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Shown(Ui()->endGameResult));
    EXPECT_FALSE(Shown(Ui()->racePanelUI));
    EXPECT_FALSE(Shown(Ui()->InGameMenu));
    EXPECT_FALSE(Shown(Ui()->trackLine));
}

TEST_F(LeagueInterface, TheGridStandsInItsPolesLanesAndTheViewStartsBehindTheCar)
{
    Start();
    GameController& game = Game();
    for (const auto& [racer, car] : game.CarDictionary()) {
        // Pole positions count from 1 and the list from 0, so pole 1 reads index 0. The checked
        // access of at() rejects a position outside the grid instead of reading past it.
        const Ref<Point> pole = game.CarPositions.at(size_t(racer->pollPosition - 1))->GetComponent<Point>();
        EXPECT_EQ(car->DriftAIControlComponent->assignedLaneType(), pole->initialLine) << racer->pollPosition;
    }
    const auto views = CameraSwitchController::Instance();
    ASSERT_TRUE(views);
    EXPECT_EQ(views->CurrentCameraIndex, CameraSwitchController::AutomaticView);
    EXPECT_EQ(CameraSwitchController::cameraType, CameraTypeKestrun::ThirdPerson);
}

} // namespace
