#pragma once

#include "engine/scene/Template.h"

class BossProfileViewer;
class Button;
class CarController;
class CarStateUI;
class CountdownPanel;
class CupTab;
class FadeController;
class FadeView;
class Label;
class MissionViewer;
class NoAdsToolTip;
class OvertakeNearmissOnboarding;
class PerkPanel;
class PitStopPanel;
class PlayerCarAbilityViewController;
class PlayerHealtView;
class PlayerPerksView;
class RageView;
class StageFailedView;
class StagePanel;
class StagesCompletedPopup;
class StatisticsPanel;
class SwipePanel;
class TimeOfferPopup;

/// The hub of the stage race's interface. It holds the views, makes the popups and shows the combo counters.
class GamePlayUi : public Component {
    COMPONENT(GamePlayUi, Component)

public:
    /// Empty in a league race.
    static Ref<GamePlayUi> Instance();

    // Each makes a new popup under `child`, which the caller shows and destroys.
    Ref<CountdownPanel> GetCountDownPanel();
    Ref<NoAdsToolTip> GetNoAdsToolTip();
    Ref<TimeOfferPopup> GetTimeOfferPopup();
    Ref<StatisticsPanel> GetStaticsPanel();
    Ref<StageFailedView> GetStageFailedView();
    Ref<PitStopPanel> GetPitStopPanel();
    Ref<CupTab> GetCupTabEndGame();
    Ref<StagesCompletedPopup> GetStagesCompletedView();
    Ref<PerkPanel> GetPerkPanel();

    /// Floats a notice of why no rewarded ad can be shown, which removes itself.
    void ShowNoAdNotice();
    /// Plays a rewarded ad, or says why there is none. The reward ends with its owner.
    void WatchAdThen(const Trackable* owner, Action rewarded);

    /// Shows `child`, whatever is passed.
    void SetChildState(bool /*state*/) { child->SetActive(true); }
    void SetCarStateUI(Ref<CarController> carController);
    void SetSwipePanel(bool state);
    /// The look of a stage about to start.
    void SetInitialState();
    /// The look of a stage that is ending; `completed` runs a second later.
    void SetFadeScreen(Action completed);
    void ActivatePlayerAbilityPanel();

    /// Adds one to the overtake combo, or else to the near-miss combo.
    void ActivateOvertakeVisual(bool isOvertake);
    void ResetOverTakeNearMissData();
    void ActivateDamegeText(const std::string& damageText);

    Event<> OnHealthChanged;

    Ref<CarStateUI> carStateUI;
    Ref<::PlayerCarAbilityViewController> PlayerCarAbilityViewController;
    Ref<FadeView> fadeView;
    Ref<RageView> rageView;
    Ref<PlayerHealtView> playerHealtView;
    Ref<PlayerPerksView> playerPerksView;
    Ref<MissionViewer> missionViewer;
    Ref<StagePanel> stagePanel;
    Ref<SwipePanel> swipePanel;
    /// The whole stage interface, and the parent of its popups.
    Ref<Object> child;
    Ref<Object> LeftRigthControlObject;
    Ref<Button> LeftArrowButton;
    Ref<Button> RightArrowButton;
    Ref<Object> OvertakePanel;
    Ref<Object> NearmissPanel;
    Ref<Label> boostersState;
    Ref<::OvertakeNearmissOnboarding> OvertakeNearmissOnboarding;
    Ref<Object> HealthInstructionPanel;
    Ref<Label> HealthInstructionText;
    /// The one last made.
    Ref<PitStopPanel> pitStopPanel;

    Prefab<FadeController> fadeControllerPrefab;
    Prefab<BossProfileViewer> BossProfileViewerPrefab;
    Prefab<> handPrefab;

private:
    struct Combo {
        int count = 0;
        /// The count when the running hide delay began.
        int countAtDelay = 0;
        bool slidIn = false;
        bool delayActive = false;
    };

    void OnWake() override;
    Routine HideWhenQuiet(bool isOvertake);
    void EndCombo(bool isOvertake);
    Combo& ComboOf(bool isOvertake) { return isOvertake ? overtakes : nearMisses; }
    Ref<Object> PanelOf(bool isOvertake) const { return isOvertake ? OvertakePanel : NearmissPanel; }

    Prefab<StageFailedView> stageFailedViewPrefab;
    Prefab<StagesCompletedPopup> stagesCompletedViewPrefab;
    Prefab<StatisticsPanel> staticPanelPrefab;
    Prefab<PitStopPanel> pitStopPanelPrefab;
    Prefab<PerkPanel> perkPanelPrefab;
    Prefab<TimeOfferPopup> timeOfferPopupPrefab;
    Prefab<CupTab> cupTabPrefab;
    Prefab<CountdownPanel> countdownPanelPrefab;

    Ref<Label> OvertakeCountText;
    Ref<Label> NearmissCountText;
    Ref<Label> DamageText;

    Combo overtakes;
    Combo nearMisses;
    Ref<Label> floatingDamage;
};
