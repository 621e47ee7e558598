/*
 * Stages the opening of a mission's tab, from the title to the goal plate resting in its corner.
 * SetMissionView prepares the texts and blocks the start, a boss race then passes through
 * IntroduceBoss, and PlayMissionTabAnimation allows the start and leads to ShowGoal. ContinueAnim
 * is the second half, which moves the plate and ends in Settle. `MissionViewSetting` is true from
 * SetMissionView to Settle and keeps trick progress off the plate, while `hasContinued` tells
 * ShowGoal that the player started early.
 */
#include "missions/stage_ui/MissionViewerTab.h"

#include "core/profile/ZorvathsProfile.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/widgets/DifficultyGauge.h"
#include "missions/stage/MissionControllerZorvaths.h"
#include "missions/stage_ui/BossProfileViewer.h"
#include "missions/stage_ui/MissionViewer.h"
#include "race/stage/StageController.h"
#include "race_ui/GamePlayUi.h"
#include "race_ui/stage/StagePanel.h"
#include "race_ui/stage/SwipePanel.h"
#include "tutorial/OnboardingManager.h"
#include "vehicles/camera/RearMirrorController.h"

REFLECT(MissionViewerTab,
        FIELDS(missionDescriptionText, missionDescriptionStageEndText, missionDifficultyText, stageStartText, poleText,
               remainingTime, MissionStatusImage, MissionNegativeSprite, MissionPositiveSprite, DifficultyMeterHand,
               levelCaption, difficultyGroup, goalPlate, goalCorner))

namespace {

constexpr float TitleScale = 2.5f;
constexpr float TitleGrowTime = 1;
constexpr float TitleHoldTime = 0.25f;
constexpr float FadeOutTime = 0.5f;
constexpr float FadeInTime = 0.75f;

// Seconds from the first swipe.
constexpr float SwellDelay = 1.6f;
// The swell starts at 1.6 and takes 0.25, so it is over at 1.85, before the jump changes the same
// scale.
constexpr float JumpDelay = 2;

constexpr float SwellScale = 1.1f;
constexpr float SwellTime = 0.25f;
constexpr float JumpPower = -300;
constexpr float JumpTime = 0.1f;
constexpr float SettleTime = 0.5f;

void AllowStart(bool allowed)
{
    // Scaled to nothing rather than deactivated, so the panel's object stays active.
    GamePlayUi::Instance()->swipePanel->GetObject()->SetLocalScale(allowed ? 1 : 0);
}

} // namespace

void MissionViewerTab::SetMissionView(const ZorvathMissionData& mission)
{
    const bool onboarded = ZorvathsProfile::IsOnboardingCompleted();
    const int stageIndex = StageController::Instance()->currentStageIndex();
    // After onboarding the argument is true for the two trick missions, and during it only on the
    // first stage. The tab's kind flags must therefore be set before this method is called.
    if (const Ref<RearMirrorController> mirror = RearMirrorController::Instance())
        mirror->SetHealthBarParent(onboarded ? isOverTake || isNearmiss : stageIndex == 0);

    MissionViewSetting = true;
    AllowStart(false);
    stageStartText->SetActive(false);
    goalPlate->SetActive(false);
    difficultyGroup->SetAlpha(0);

    // The index counts from 0, so index 4 reads "STAGE 5".
    const std::string title = onboarded ? fmt::format("STAGE {}", stageIndex + 1) : "TUTORIAL STAGE";
    stageStartText->SetText(title);
    levelCaption->SetText(GamePlayUi::Instance()->stagePanel->stageText->Text());
    // Stands in until ShowGoal writes the goal here.
    missionDescriptionStageEndText->SetText(title);
    if (!onboarded && stageIndex == 1)
        poleText->SetActive(true);

    // The goal is captured as text, so the mission itself is not needed later. The tab is tested
    // because it may be gone by the time the boss's panel is closed.
    const Action open = [self = Ref<MissionViewerTab>(this), goal = mission.GetDescription()] {
        if (self)
            self->PlayMissionTabAnimation(goal);
    };
    if (isBossRace)
        IntroduceBoss(open);
    else
        open();
}

void MissionViewerTab::IntroduceBoss(Action then)
{
    const Ref<GamePlayUi> ui = GamePlayUi::Instance();
    const Ref<BossProfileViewer> introduction = Instantiate(ui->BossProfileViewerPrefab, ui->child);
    introduction->SetActive(true);
    introduction->OnComplete = [ui, then] {
        // With no restart rights left, the last-chance notice plays first and opens the tab when
        // it ends.
        if (StageController::numberRestartRights() > 0)
            then();
        else
            ui->missionViewer->ShowLastChance(then);
    };
}

void MissionViewerTab::PlayMissionTabAnimation(const std::string& goal)
{
    // The start is allowed as the title begins, so a swipe can come before the goal is shown 1.75
    // seconds later.
    AllowStart(true);
    stageStartText->SetActive(true);
    Tween::Sequence(this)
        .Append(Tween::Scale(stageStartText, TitleScale, TitleGrowTime))
        .AppendInterval(TitleHoldTime)
        .Append(Tween::Fade(stageStartText->GetComponent<CanvasGroup>(), 0, FadeOutTime))
        .OnComplete(this, [this, goal] { ShowGoal(goal); });
}

void MissionViewerTab::ShowGoal(const std::string& goal)
{
    stageStartText->SetActive(false);
    missionDescriptionText->SetText(goal);
    missionDescriptionStageEndText->SetText(goal);
    // Made transparent before it is activated, so it fades in from nothing.
    goalPlate->SetAlpha(0);
    goalPlate->SetActive(true);
    Tween::Fade(goalPlate, 1, FadeInTime);

    // After an early start the difficulty would fade in later than it fades out, and stay over the road.
    if (!ZorvathsProfile::IsOnboardingCompleted() || hasContinued)
        return;
    const StageDifficulty difficulty = StageController::Instance()->stageInfo.GetStageDifficulty();
    GamePlayUi::Instance()->missionViewer->SetMissionDifficultyText(difficulty, *missionDifficultyText);
    SetDifficultyMeter(difficulty);
    Tween::Fade(difficultyGroup, 1, FadeInTime);
}

void MissionViewerTab::SetDifficultyMeter(StageDifficulty stageDifficulty)
{
    DifficultyGauge::TurnNeedle(stageDifficulty, DifficultyMeterHand);
}

void MissionViewerTab::ContinueAnim()
{
    hasContinued = true;
    Tween::Fade(poleText->GetComponent<CanvasGroup>(), 1, FadeInTime);
    Tween::Fade(difficultyGroup, 0, FadeOutTime).SetDelay(SwellDelay);
    // The target is worked out now from the plate's present scale, whereas the jump below goes to
    // a fixed 1.1.
    Tween::Scale(goalPlate, goalPlate->GetObject()->LocalScale() * SwellScale, SwellTime).SetDelay(SwellDelay);
    CallAfter(JumpDelay, [this] {
        // As the corner's child it stays there whatever shape the screen takes.
        goalPlate->GetObject()->SetParent(goalCorner);
        Tween::Scale(goalPlate, SwellScale, JumpTime);
        // The plate is the corner's child by now, so a local zero is the corner's own origin.
        Tween::LocalJump(goalPlate, Vec3{0}, JumpPower, 1, JumpTime).OnComplete(this, [this] { Settle(); });
    });
}

void MissionViewerTab::Settle()
{
    // From here a trick mission may replace the goal with its progress. That is about 2.1 seconds
    // after ContinueAnim: 2 of delay and 0.1 of jump.
    MissionViewSetting = false;
    Tween::Scale(goalPlate, 1, SettleTime).OnComplete(this, [this] {
        // The lessons wait until the plate is back at full size, and are left out when there is no
        // manager.
        const Ref<OnboardingManager> lessons = OnboardingManager::Instance();
        if (lessons && isOverTake)
            lessons->CheckOverTakeTutorial();
        else if (lessons && isNearmiss)
            lessons->CheckNearmissTutorial();
    });
}

void MissionViewerTab::SetMissionStatusView()
{
    const MissionControllerZorvaths& missions = *MissionControllerZorvaths::Instance();
    // While ExecuteActive is false, the icon keeps the last sprite it was given.
    if (missions.ExecuteActive)
        MissionStatusImage->SetSprite(missions.IsMissionsSuccess() ? MissionPositiveSprite : MissionNegativeSprite);
}
