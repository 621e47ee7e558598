#pragma once

#include "core/util/SeriazablePair.h"
#include "engine/scene/Component.h"

class Button;
class CupTab;
class EndStatisticMissionView;
class Image;
class Label;
class Sprite;
class StatisticAnimationGroupController;
class ZorvathStageStaticData;

/// Counts up a finished stage's coins. The bonus coins reach the wallet only when the count ends.
class StatisticsPanel : public Component {
    COMPONENT(StatisticsPanel, Component)

public:
    /// BossDefated is the player's win, and BossWin the boss's.
    enum class EndPanelConditionType {
        StageComplete,
        GameOver,
        CarWrecked,
        CityComplete,
        TutorailComplete,
        BossDefated,
        BossWin,
        LevelCompleted
    };

    static constexpr int ShareCoins = 500;

    /// Fills the panel. The count runs from when the panel is shown.
    void SetStageEndPanel(const std::shared_ptr<ZorvathStageStaticData>& record, bool isComplete,
                          EndPanelConditionType panelConditionType);
    void SetGameOverPanel(const std::string& header, const std::string& sub, std::shared_ptr<Sprite> cityIcons);
    void SetCheckBox(Ref<EndStatisticMissionView> view, bool isSuccess);
    /// A made-up share of the players who got this far, in percent.
    static int GetStageCompletedRatio(int stageIndex);

    /// The button appears a second later.
    void ActivateShareButton();
    void OnPressedShareButton();
    void OnPressedPassStatsButton();
    void HandleStaticAnimationsCompleted();
    /// Swaps the skip control for the continue button.
    void OfferContinue();

    Event<> OnPressedContinue;
    /// Set these before SetStageEndPanel.
    bool showCup = false;
    /// Of the coins collected in the stage, those paid for the place; the rest were picked up on the road.
    int placeCoins = 0;
    Ref<CupTab> cupTab;
    bool IsShareButton = false;
    Ref<Button> shareButton;

private:
    struct Bonus {
        Ref<Object> group;
        Ref<Label> countText;
        int count;
        Ref<Label> coinText;
        int coins;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void QueueBonus(const Bonus& bonus, int& total);
    void ShowShareReward(bool shown);
    void HandleShared();

    Ref<Label> nearMissCount;
    Ref<Label> overTakeCount;
    Ref<Label> carExplodedText;
    Ref<Label> StageStartCoin;
    Ref<Label> StageCollectedCoin;
    /// The parts of the coins won that the rows below them do not show.
    Ref<Label> pickedUpCoinText;
    Ref<Label> placeCoinText;
    Ref<Label> explodedCoinText;
    Ref<Label> nearMissCoinText;
    Ref<Label> overTakeCoinText;
    PairList<EndPanelConditionType, Ref<Object>> seriazablePairHeader;

    Ref<Object> GameOverImage;
    Ref<Label> headerText;
    Ref<Label> subText;
    Ref<Image> cityIcon;
    Ref<Object> glassImage;
    Ref<Object> PlayerInfoGroup;

    Ref<StatisticAnimationGroupController> AnimationGroupController;
    Ref<Object> DiamondInfoGroup;
    Ref<Object> CarExplodedGroup;
    Ref<Object> OvertakeGroup;
    Ref<Object> NearMissGroup;
    Ref<Object> ConfettiObject;

    Ref<Object> touchToSkipText;
    Ref<Object> touchToContinueText;
    Ref<Button> skipButton;
    Ref<Button> continueButton;
    Ref<Object> moneyAnimIcon;
    Ref<Object> shareCoinLabel;
    Ref<Object> ShareCoinGroup;
    Ref<Object> ShareButtonTransform;
    /// Says where the message went, since a desktop has no share sheet.
    Ref<Object> sharedNotice;

    int bonusCoins = 0;
};
