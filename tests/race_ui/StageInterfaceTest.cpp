/*
 * Plays the stage screen from its announcement through the first touch, tricks, pauses and
 * reaction stickers, and checks what can be read and pressed at each point. A stage that is set up
 * does not run until a touch or key arrives, and several tests use that gap to check what must not
 * show yet. Freezing is judged by the global time scale and audio volume.
 */
#include "engine/audio/AudioListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/hub/MenuPanel.h"
#include "missions/stage_ui/MissionViewer.h"
#include "missions/stage_ui/MissionViewerTab.h"
#include "race/flow/GameController.h"
#include "race/stage/StageController.h"
#include "race_ui/RaceScreen.h"
#include "race_ui/reactions/GameplayReactionManager.h"
#include "race_ui/stage/StagePanel.h"

namespace {

constexpr int PlaceLevel = 1;
constexpr int OvertakeLevel = 2;

using StageInterface = RaceScreen;

TEST_F(StageInterface, AnnouncesTheStageAndWaitsForTheFirstTouch)
{
    SetUpStage(OvertakeLevel);
    EXPECT_TRUE(Shows("STAGE "));
    RunSeconds(3);
    EXPECT_TRUE(Shows("Overtake traffic cars: 0/"));
    EXPECT_TRUE(Shows("Very Easy"));
    EXPECT_FALSE(StageController::IsStageRunning());
    EXPECT_TRUE(CanReach("SettingsButton"));

    Press(Key::Left);
    EXPECT_TRUE(StageController::IsStageRunning());
    RunSeconds(3);
    EXPECT_TRUE(CanReach("LeftArrow"));
    EXPECT_FALSE(Shows("000")) << "the speed";
    EXPECT_FALSE(Shows("Very Easy"));
    EXPECT_FALSE(MissionViewerTab::MissionViewSetting);

    // The percentage is cut, not rounded, and capped: 0.999 reads %99, so %100 appears only for a
    // full stage, and 1.01 still reads %100.
    for (const auto& [fill, text] : {std::pair{0.999f, "%99"}, {1.01f, "%100"}}) {
        ui->stagePanel->UpdateFillAmountAmountStage(fill);
        EXPECT_EQ(ui->stagePanel->CompletionPercentageText->Text(), text);
    }
}

TEST_F(StageInterface, ShowsNoPlaceBeforeTheStart)
{
    SetUpStage(PlaceLevel);
    const MissionViewerTab& tab = *ui->missionViewer->missionViewerforAnim;
    // The base's Shows looks for a target by its name, while the fixture's own Shows looks for a
    // text.
    EXPECT_FALSE(GameScreen::Shows("Place"));
    Tap("SwipePanel");
    RunSeconds(1);
    EXPECT_TRUE(GameScreen::Shows("Place"));
    EXPECT_TRUE(tab.poleText->Text().ends_with(fmt::format("/{}", GameController::AllCars().size())));
}

TEST_F(StageInterface, AComboLastsWhileTricksKeepComingAlsoInSlowMotion)
{
    SetUpStage(PlaceLevel);
    Time::SetScale(0.5f);
    ui->ActivateOvertakeVisual(true);
    RunSeconds(2);
    ui->ActivateOvertakeVisual(true);
    RunSeconds(2);
    // x2 holds 2 s after the second trick and is gone 5 s after it, so the third trick starts
    // again from x1.
    EXPECT_TRUE(Shows("x2"));
    EXPECT_FALSE(Shows("NEAR MISS"));
    RunSeconds(3);
    EXPECT_FALSE(Shows("x2"));
    ui->ActivateOvertakeVisual(true);
    RunSeconds(1);
    EXPECT_TRUE(Shows("x1"));
}

TEST_F(StageInterface, SettingsAndHomeFreezeTheRaceAndHomeCanLeaveIt)
{
    StartStage(PlaceLevel);
    Tap("SettingsButton");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(AudioListener::Volume(), 0);
    EXPECT_FALSE(CanReach("HomeButton"));
    Press(Key::Escape);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(AudioListener::Volume(), 1);

    // The first Escape closed the settings; with nothing open the same key asks about going home.
    Press(Key::Escape);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("HomeNo");
    EXPECT_EQ(Time::Scale(), 1);
    Tap("HomeButton");
    Tap("HomeYes");
    EXPECT_TRUE(RunUntil([] { return CanReach("RaceButton"); }, 5));
    EXPECT_TRUE(AudioListener::Current());
}

TEST_F(StageInterface, StickersAreSparseButRageTakesOver)
{
    using enum GameplayReactionManager::ReactionType;
    SetUpStage(OvertakeLevel);
    GameplayReactionManager& stickers = *GameplayReactionManager::Instance();
    stickers.PlayReaction(Random);
    EXPECT_FALSE(stickers.InAnimation) << "before the start";

    Tap("SwipePanel");
    stickers.PlayReaction(TurboUsed);
    RunSeconds(0.7f);
    // Comes while TURBO! is still up and is dropped, whereas RageReady after it replaces the
    // sticker.
    stickers.PlayReaction(RageUsed);
    EXPECT_TRUE(Shows("TURBO!"));
    stickers.PlayReaction(RageReady);
    RunSeconds(0.7f);
    EXPECT_TRUE(Shows("RAGE READY!"));

    RunSeconds(2);
    StageController& stage = *StageController::Instance();
    // Leaves 2.9 s of the stage. The 2 s wait before lets the earlier sticker end, as InAnimation
    // would otherwise still be set.
    stage.totalTimeStages = stage.stageInfo.GetStageTime() - 2.9f;
    stickers.PlayReaction(RageReady);
    EXPECT_FALSE(stickers.InAnimation) << "in the last seconds";
}

} // namespace
