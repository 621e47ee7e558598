/*
 * Switches the stage views between the look of a start and that of an ending, creates popups on
 * request and runs two combo counters, one for overtakes and one for near misses. The first event
 * of a combo slides its panel in and starts a hide routine; later events only raise the count,
 * which makes that routine wait again. Both counters go through the same code, with a flag
 * choosing the state, the label and the panel.
 */
#include "race_ui/GamePlayUi.h"

#include "abilities/BoosterAndPerkController.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menu/widgets/FadeView.h"
#include "menu/widgets/NoAdsToolTip.h"
#include "menu/widgets/RewardedAd.h"
#include "missions/stage/MissionControllerZorvaths.h"
#include "missions/stage_ui/BossProfileViewer.h"
#include "missions/stage_ui/MissionViewer.h"
#include "race_ui/FadeController.h"
#include "race_ui/FloatingText.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "race_ui/cups/CupTab.h"
#include "race_ui/perks/PerkPanel.h"
#include "race_ui/pit_stop/PitStopPanel.h"
#include "race_ui/pit_stop/PlayerPerksView.h"
#include "race_ui/rage/RageView.h"
#include "race_ui/results/CountdownPanel.h"
#include "race_ui/results/StageFailedView.h"
#include "race_ui/results/StatisticsPanel.h"
#include "race_ui/results/TimeOfferPopup.h"
#include "race_ui/stage/CarStateUI.h"
#include "race_ui/stage/PlayerHealtView.h"
#include "race_ui/stage/StagePanel.h"
#include "race_ui/stage/StagesCompletedPopup.h"
#include "race_ui/stage/SwipePanel.h"
#include "tutorial/OvertakeNearmissOnboarding.h"
#include "vehicles/camera/RearMirrorController.h"

REFLECT(GamePlayUi,
        FIELDS(carStateUI, PlayerCarAbilityViewController, fadeView, rageView, playerHealtView, playerPerksView,
               missionViewer, stagePanel, swipePanel, child, LeftRigthControlObject, LeftArrowButton, RightArrowButton,
               boostersState, OvertakePanel, OvertakeCountText, NearmissPanel, NearmissCountText, DamageText),
        FIELDS(fadeControllerPrefab, BossProfileViewerPrefab, handPrefab, stageFailedViewPrefab,
               stagesCompletedViewPrefab, staticPanelPrefab, pitStopPanelPrefab, perkPanelPrefab, timeOfferPopupPrefab,
               cupTabPrefab, countdownPanelPrefab),
        OPTIONAL(OvertakeNearmissOnboarding, HealthInstructionPanel, HealthInstructionText))

namespace {

// Anchored x of a combo panel.
constexpr float ComboShownX = -200;
constexpr float ComboHiddenX = 500;
constexpr float ComboSlideTime = 0.5f;
constexpr float ComboQuietSeconds = 3;
constexpr float CountPopScale = 1.5f;
constexpr float CountPopTime = 0.2f;

void Slide(Ref<Object> panel, float x)
{
    // A slide still under way would pull the panel towards its old target, so it is stopped first.
    Tween::Kill(panel);
    Tween::AnchoredMoveX(panel, x, ComboSlideTime).SetUnscaled();
}

void Pop(Ref<Label> count)
{
    // A quick second event cuts the running pop short. Both scales are absolute, so the label
    // still ends at 1 however large it was when interrupted.
    Tween::KillOn(count);
    Tween::Sequence(count)
        .Append(Tween::Scale(count, CountPopScale, CountPopTime).SetEase(Ease::Flash))
        .Append(Tween::Scale(count, 1, CountPopTime).SetEase(Ease::Linear))
        .SetUnscaled();
}

void ShowMirror(bool shown)
{
    // The mirror may be absent, and is then passed over.
    if (const Ref<RearMirrorController> mirror = RearMirrorController::Instance())
        mirror->SetActive(shown);
}

} // namespace

Ref<GamePlayUi> GamePlayUi::Instance()
{
    static Ref<GamePlayUi> instance;
    return Scenes::FindOnce(instance);
}

void GamePlayUi::OnWake()
{
    if (playerPerksView)
        BoosterAndPerkController::OnPlayerPerkAdded.Add(playerPerksView, &PlayerPerksView::AddPlayerPerkView);
}

Ref<CountdownPanel> GamePlayUi::GetCountDownPanel()
{
    return Instantiate(countdownPanelPrefab, child);
}

Ref<NoAdsToolTip> GamePlayUi::GetNoAdsToolTip()
{
    return Instantiate<NoAdsToolTip>("Popups/NoAdsTooltip", child);
}

Ref<TimeOfferPopup> GamePlayUi::GetTimeOfferPopup()
{
    return Instantiate(timeOfferPopupPrefab, child);
}

Ref<StatisticsPanel> GamePlayUi::GetStaticsPanel()
{
    return Instantiate(staticPanelPrefab, child);
}

Ref<StageFailedView> GamePlayUi::GetStageFailedView()
{
    return Instantiate(stageFailedViewPrefab, child);
}

Ref<PitStopPanel> GamePlayUi::GetPitStopPanel()
{
    return pitStopPanel = Instantiate(pitStopPanelPrefab, child);
}

Ref<CupTab> GamePlayUi::GetCupTabEndGame()
{
    return Instantiate(cupTabPrefab, child);
}

Ref<StagesCompletedPopup> GamePlayUi::GetStagesCompletedView()
{
    return Instantiate(stagesCompletedViewPrefab, child);
}

Ref<PerkPanel> GamePlayUi::GetPerkPanel()
{
    return Instantiate(perkPanelPrefab, child);
}

void GamePlayUi::ShowNoAdNotice()
{
    RewardedAd::ExplainAbsence(GetNoAdsToolTip());
}

void GamePlayUi::WatchAdThen(const Trackable* owner, Action rewarded)
{
    // The notice appears only when TryShow reports that no ad was started.
    if (!RewardedAd::TryShow(owner, std::move(rewarded)))
        ShowNoAdNotice();
}

void GamePlayUi::SetCarStateUI(Ref<CarController> carController)
{
    carStateUI->SetSelectedCar(std::move(carController));
}

void GamePlayUi::SetSwipePanel(bool state)
{
    swipePanel->SetActive(state);
}

void GamePlayUi::SetInitialState()
{
    fadeView->SetActive(false);
    swipePanel->SetActive(true);
    stagePanel->stageCompletedText->SetActive(false);
    carStateUI->SetActive(true);
    stagePanel->SetActive(true);
    ShowMirror(true);
}

void GamePlayUi::SetFadeScreen(Action completed)
{
    swipePanel->SetActive(false);
    carStateUI->SetActive(false);
    PlayerCarAbilityViewController->SetActive(false);
    stagePanel->SetActive(false);
    ShowMirror(false);
    playerHealtView->SetActive(false);
    rageView->SetActive(false);
    // A combo's delay stands still in a pause, so one could otherwise be left standing over the result.
    ResetOverTakeNearMissData();
    // SetInitialState hides this view, so it has to be shown again before its fade starts.
    fadeView->SetActive(true);
    fadeView->StartFade(std::move(completed));
}

void GamePlayUi::ActivatePlayerAbilityPanel()
{
    // SetFadeScreen hides both of these and SetInitialState does not bring them back. The booster
    // panel depends on the mission, the rage view does not.
    PlayerCarAbilityViewController->SetActive(MissionControllerZorvaths::Instance()->UseBooster());
    rageView->SetActive(true);
}

void GamePlayUi::ActivateOvertakeVisual(bool isOvertake)
{
    Combo& combo = ComboOf(isOvertake);
    const Ref<Label> count = isOvertake ? OvertakeCountText : NearmissCountText;
    // The count goes up before it is shown, so a new combo starts at x1.
    count->SetText(fmt::format("x{}", ++combo.count));
    Pop(count);
    PanelOf(isOvertake)->GetComponent<AudioSource>()->Play();
    // The exchange returns the old value: false for the first event, which goes on to slide the
    // panel in, and true for the rest, which stop here.
    if (std::exchange(combo.slidIn, true))
        return;
    Slide(PanelOf(isOvertake), ComboShownX);
    // After a reset the earlier hide routine may still be waiting. It then serves the new combo
    // too, so that there is one routine to a panel.
    if (!combo.delayActive)
        StartRoutine(HideWhenQuiet(isOvertake));
}

Routine GamePlayUi::HideWhenQuiet(bool isOvertake)
{
    Combo& combo = ComboOf(isOvertake);
    combo.delayActive = true;
    // At full speed a round lasts 3.03 seconds. With events at 0 and 2 seconds, the first round
    // ends with a count of 2 against 1 and a second one runs, so the panel leaves at about 6.06
    // seconds.
    do {
        combo.countAtDelay = combo.count;
        // As long in real time in slow motion as at full speed.
        co_await Seconds((Time::Scale() + 0.01f) * ComboQuietSeconds);
    } while (combo.count != combo.countAtDelay);
    // EndCombo carries this flag over, so it must be cleared first. Otherwise the next combo would
    // find it set, start no hide routine and stay on the screen.
    combo.delayActive = false;
    EndCombo(isOvertake);
}

void GamePlayUi::EndCombo(bool isOvertake)
{
    Combo& combo = ComboOf(isOvertake);
    // Everything but the flag of a waiting routine goes back to its default. As countAtDelay is
    // then 0 too, an event after the reset makes the counts differ, 1 against 0, and the new combo
    // gets a full round of its own.
    combo = {.delayActive = combo.delayActive};
    Slide(PanelOf(isOvertake), ComboHiddenX);
}

void GamePlayUi::ResetOverTakeNearMissData()
{
    EndCombo(true);
    EndCombo(false);
}

void GamePlayUi::ActivateDamegeText(const std::string& damageText)
{
    // While one damage text still floats, further ones are dropped. Its copy destroys itself when
    // it has faded, and the next call can then show a new one.
    if (!floatingDamage)
        floatingDamage = FloatingText{}.Show(DamageText, damageText);
}
