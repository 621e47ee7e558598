#pragma once

#include "data/stages/MissionInfo.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Template.h"

class BossMissionViewer;
class Button;
class Confetti;
class CupTab;
class Image;
class Label;
class MissionViewerTab;
class Sprite;
class ZorvathMissionData;
struct BossScriptableObject;

/// Holds the stage's mission tabs, and shows the stage's result.
class MissionViewer : public Component {
    COMPONENT(MissionViewer, Component)

public:
    using Mission = std::shared_ptr<ZorvathMissionData>;

    void ClearMissionView();
    Ref<MissionViewerTab> GetMissionView(const Mission& mission);
    void RemoveMissionView(const Mission& mission);
    void Reset();

    // The steps of the result. Once the player has skipped one, the rest take no time.
    /// `completed` runs when the coins have been counted; the banner stays up. A missed goal is shown the cup of the
    /// back places, whatever the place, and is not cheered.
    void ShowMissionSuccess(Action completed, bool isShowCupImage, int gainedCoinFromRace, int playerOrder,
                            bool goalMet = true);
    /// Flies a new cup in beside the `playerCup` that the player had.
    void ShowCupTab(int playerCup, const std::shared_ptr<BossScriptableObject>& boss, Action completed);
    void CloseMissionSuccess(Action close);
    void ShowBossMissionSuccess(Action completed);

    void ShowLastChance(Action p);
    void SetMissionDifficultyText(StageDifficulty stageDifficulty, Label& label) const;
    void ShowCheckPoint();
    void ShowCheckPointStart();
    void ShowMissionSuccessOnBoard();

    /// The last one made.
    Ref<MissionViewerTab> missionViewerforAnim;
    OrderedMap<Ref<MissionViewerTab>, Mission> keyValuePairs;
    Ref<CupTab> cupTab;
    /// The player has skipped a step of this result.
    bool skipFast = false;

private:
    /// What the result line needs of a tab, which is gone by then.
    struct Outcome {
        bool isPole = false;
        bool poleReached = false;
        bool isCount = false;
        std::string name;
        int count = 0;
        int target = 0;
    };

    void OnDisable() override;
    static Outcome OutcomeOf(const MissionViewerTab& tab);
    void SetDescriptionText(int place);
    Routine RevealResult(int coins, Action completed);
    /// Shows the skip button with this one handler.
    void OfferSkip(Action skipped);
    void HideBanner();

    Ref<Object> viewParent;
    Prefab<MissionViewerTab> tabPrefab;
    Prefab<BossMissionViewer> bossMissionViewerPrefab;
    /// One for each difficulty.
    std::vector<Color> colorList;
    Ref<Object> lastChance;
    Ref<Object> CheckPointImage;
    Ref<Object> CheckPointCompleteImage;

    Ref<Object> Blocker;
    Ref<Button> SkipPastRaceResult;
    Ref<Object> missionSuccessText;
    Ref<Label> missionDescText;
    Ref<Object> gainedCoinObject;
    Ref<Label> gainedText;
    Ref<Image> CupImageTransform;
    /// First place, second place, any other.
    std::vector<std::shared_ptr<Sprite>> cupSprites;
    Ref<Confetti> confetti;
    /// The delay of the result line, and the counting time of the coins.
    float missionTextDuration = 1;

    Outcome outcome;
    RoutineHandle resultStep;
};
