/*
 * Puts the views of the race interface that need a push from the test through their paces, on a
 * level 1 stage that SetUpStage has prepared. A test takes a view the interface already owns or
 * instantiates a prefab, drives it by call, tap or key, lets simulated time run and reads back
 * texts, alphas and active flags. Much of what the views read is static (profile, settings, camera
 * type, race settings), so a test sets it before the view is built or told to update.
 */
#include "core/profile/PlayerProfile.h"
#include "core/settings/SettingsProfile.h"
#include "data/GameData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "race/entity/CarStatistic.h"
#include "race/entity/PositioningCar.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/setup/RaceInfo.h"
#include "race/setup/RaceSettings.h"
#include "race_ui/GameUiController.h"
#include "race_ui/RaceScreen.h"
#include "race_ui/cups/CupTab.h"
#include "race_ui/indicators/GemIndicatorText.h"
#include "race_ui/indicators/OffScreenIndicator.h"
#include "race_ui/messages/MessageBoxesAnim.h"
#include "race_ui/perks/PerkPanel.h"
#include "race_ui/pit_stop/PerkSlot.h"
#include "race_ui/plates/CarHud.h"
#include "race_ui/plates/CarHudManager.h"
#include "race_ui/reactions/PlayerEmojiTab.h"
#include "race_ui/stage/StagesCompletedPopup.h"
#include "vehicles/camera/CameraSwitchController.h"
#include "vehicles/physics/CarController.h"

namespace {

/// Views that no stage opens by itself.
class SmallViews : public RaceScreen {
protected:
    // The first touch is not sent here, so a test's own tap or key is the first input that the
    // scene gets.
    void SetUp() override { SetUpStage(1); }
};

TEST_F(SmallViews, TheCupsAreLostOneByOne)
{
    const Ref<CupTab> tab = ui->GetCupTabEndGame();
    // Counts by the images' own active flags, so the number does not depend on whether the tab
    // around them is shown.
    const auto lit = [&] {
        return std::ranges::count_if(tab->cupImages, [](const auto& cup) { return cup->GetObject()->IsActiveSelf(); });
    };
    tab->MakeLoseAllCupAnimaition(nullptr, nullptr);
    // One cup is still lit at 3.5 s and none at 3.9 s, which pins the last cup's going to that 0.4
    // s window.
    RunSeconds(3.5f);
    EXPECT_EQ(lit(), 1);
    RunSeconds(0.4f);
    EXPECT_EQ(lit(), 0);
    // The object is off but its alpha reads 1, so the cup is fully opaque if it is switched on
    // again.
    EXPECT_EQ(tab->cupImages[0]->Alpha(), 1);
}

TEST_F(SmallViews, ThePerkPanelReportsThePressedPerk)
{
    auto perks = GameData::GetAllPerks();
    perks.resize(3);
    const Ref<PerkPanel> panel = ui->GetPerkPanel();
    PerkPanel::PerkRecord chosen;
    panel->OnSelectedPerk.Add(panel, [&](const PerkPanel::PerkRecord& perk) { chosen = perk; });
    panel->SetPerkPanel(perks);
    panel->SetActive(true);
    RunSeconds(1);
    // Tap finds its target by name, so the second button gets a name of its own. The entry order
    // of keyValuePairs has to follow the list given to SetPerkPanel, or the press would report
    // another perk than perks[1].
    std::next(panel->keyValuePairs.begin())->first->GetComponentInChildren<Button>()->GetObject()->SetName("Second");
    Tap("Second");
    EXPECT_EQ(chosen, perks[1]);
}

TEST_F(SmallViews, TheStageSummaryIsSkippedAndThenPassed)
{
    const Ref<StagesCompletedPopup> popup = ui->GetStagesCompletedView();
    int passes = 0;
    popup->OnPressedPass.Add(popup, [&] { ++passes; });
    popup->SetActive(true);
    // No wait stands between the key and the check, so the caption has to come from skipping ahead
    // rather than from sitting the summary out.
    Press(Key::Return);
    EXPECT_TRUE(Shows("NEAR MISSES"));
    Tap("Pass");
    EXPECT_EQ(passes, 1);
}

TEST_F(SmallViews, AMessageBoxIgnoresTapsUntilItHasBeenTyped)
{
    // Both boxes come from the same prefab and differ in the object name, which decides the
    // expected delay. The first is tapped at about 2.95 s and 3.35 s, the second at about 0.95 s
    // and 1.35 s.
    for (const auto& [name, unlocksAt] : {std::pair{"MessageBox", 3.15f}, {"TurboLaunchMessageBox", 1.15f}}) {
        const auto box = Instantiate<MessageBoxesAnim>("Game/Hud/MessageBox", ui->child);
        box->GetObject()->SetName(name);
        int passes = 0;
        box->OnPressedPass.Add(box, [&] { ++passes; });
        RunSeconds(unlocksAt - 0.2f);
        Tap(name);
        EXPECT_EQ(passes, 0) << name;
        RunSeconds(0.4f);
        Tap(name);
        EXPECT_EQ(passes, 1) << name;
        // Destroyed within the turn, because the handler refers to this turn's local count and a
        // leftover box could lie over the next one.
        DestroyNow(box->GetObject());
    }
}

TEST_F(SmallViews, TheGemCounterShowsTheLastValueEvenWhenItsPoolWraps)
{
    const auto gems = Instantiate<GemIndicatorText>("Game/Hud/GemCounter", ui->child);
    // All 26 changes arrive without a frame between them, so the text still reads 0 afterwards and
    // has to end on the last value, 26 * 2 = 52.
    for (int count = 1; count <= 26; ++count)
        PlayerProfile::SetGemCurrentRace(count * 2);
    EXPECT_EQ(gems->GemText->Text(), "0");
    RunSeconds(1);
    EXPECT_EQ(gems->GemText->Text(), "52");
    EXPECT_TRUE(std::ranges::none_of(gems->GemList, [](const auto& gem) { return gem->IsActiveSelf(); }));
}

TEST_F(SmallViews, TheEdgeArrowPointsOnlyAtANearTargetOutOfView)
{
    CameraController::Instance()->ThirdPerson = false;
    // With the controller off the camera stays put, so a place given in camera space keeps its
    // meaning over the two frames.
    CameraController::Instance()->SetEnabled(false);
    const auto arrow = Instantiate<OffScreenIndicator>("Game/Hud/OffScreenIndicator", ui->child);
    arrow->Target = Object::Create("Target");
    arrow->ProgressDistance = 1000;
    const auto showsFor = [&](Vec3 fromCamera) {
        arrow->Target->SetPosition(Camera::Main()->GetObject()->TransformPoint(fromCamera));
        RunFrames(2);
        return arrow->Background->IsActiveSelf();
    };
    // Straight ahead is in view; 120 to the side is out of view but too far; 50 to the side and 10
    // ahead is out of view and about 51 away, near enough.
    EXPECT_FALSE(showsFor({0, 0, 50}));
    EXPECT_FALSE(showsFor({120, 0, 10}));
    EXPECT_TRUE(showsFor({50, 0, 10}));
    EXPECT_NEAR(RectOf(arrow)->AnchoredPosition().x, RectOf(ui->child)->Size().x / 4, 1);
    arrow->ShowIfBehind = true;
    // The target is still 10 in front of the camera, so with ShowIfBehind set the same place no
    // longer brings the arrow.
    EXPECT_FALSE(showsFor({50, 0, 10}));
}

TEST_F(SmallViews, PlatesObeyTheNameSettingAndShowThePickedEmoji)
{
    SettingsProfile::SetIsNicknameVisible(false);
    CameraSwitchController::cameraType = CameraTypeKestrun::ThirdPerson;
    const auto plates = Instantiate<CarHudManager>("Game/Plates/NamePlates");
    plates->InitCarHuds(GameController::AllCars());
    ASSERT_GT(plates->CarHudList.size(), 1u);
    EXPECT_FALSE(plates->CarHudList[1]->NameText->GetObject()->IsActiveSelf());

    const auto picker = Instantiate<PlayerEmojiTab>("Game/Hud/EmojiTab", ui->child);
    picker->InitEmojiTab();
    Tap("OpenEmojis");
    Tap("Emoji");
    const CarHud& own = *GameController::PlayerCar()->CarHud;
    RunSeconds(1);
    EXPECT_EQ(own.EmojiImage->GetSprite(), GameData::GetEmojiSprite(EmojiType::Blinking));
    EXPECT_NEAR(own.EmojiImage->Position().y - own.Position().y, 1.75f, 0.15f);
    // Names are switched off, yet the name is opaque while the emoji is up; both are gone about
    // 5.2 s after the pick.
    EXPECT_EQ(own.NameText->Alpha(), 1);
    RunSeconds(4.2f);
    EXPECT_FALSE(own.EmojiImage->GetObject()->IsActiveSelf());
    EXPECT_EQ(own.NameText->Alpha(), 0);
}

TEST_F(SmallViews, PlatesGoWithTheRaceControlsWhenTheResultComes)
{
    const auto plates = Instantiate<CarHudManager>("Game/Plates/NamePlates");
    plates->InitCarHuds(GameController::AllCars());
    ASSERT_GT(plates->CarHudList.size(), 1u);
    // The plates were instantiated without ui->child as parent, so hiding the interface's own
    // objects would not be enough to take them along.
    GameUiController::HideRaceControls();
    for (const Ref<CarHud>& plate : plates->CarHudList)
        EXPECT_FALSE(plate->GetObject()->IsActiveInHierarchy());
}

TEST_F(SmallViews, LapsAreCaptionedUpToTheFinalOne)
{
    GameUiController& root = *GameUiController::Instance();
    // Three laps in all: lap 3 is the final one, and lap 4 lies past the end and gets no caption.
    RaceSettings::selectedLootInfo->CurrentTrack.value = 3;
    root.SetLapFinishedState();
    const std::shared_ptr<CarStatistic> player = GameController::RaceEntity->CarsStatistics.front();
    for (const auto& [lap, caption] : {std::pair{2, "LAP 2"}, {3, "FINAL LAP"}, {4, ""}}) {
        player->PositioningCar->CurrentLap = lap;
        player->OnRacerFinishedLap.SafeInvoke(player);
        // A hidden counter reads as an empty text, so for lap 4 both a hidden and an emptied label
        // pass.
        EXPECT_EQ(root.lapCounter->GetObject()->IsActiveSelf() ? root.lapCounter->Text() : "", caption);
        RunSeconds(1);
    }
}

} // namespace
