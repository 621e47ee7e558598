#pragma once

#include "data/stages/MissionInfo.h"
#include "engine/scene/Component.h"

class CanvasGroup;
class Image;
class Label;
class Sprite;
class ZorvathMissionData;

/// A mission's tab in the race. It announces the stage and its goal, and then shows how the player is doing; the
/// mission writes its live values into the labels.
class MissionViewerTab : public Component {
    COMPONENT(MissionViewerTab, Component)

public:
    /// Opens the tab, once the mission has set its flags.
    void SetMissionView(const ZorvathMissionData& mission);
    /// On a status tick, shows whether the whole stage would be won now.
    void SetMissionStatusView();
    void SetDifficultyMeter(StageDifficulty stageDifficulty);
    /// At the first swipe: moves the goal out of the way.
    void ContinueAnim();

    /// From a tab's opening until its goal has moved to the corner. Missions leave the goal text alone meanwhile.
    inline static bool MissionViewSetting = false;

    Ref<Label> missionDescriptionText;
    Ref<Label> missionDescriptionStageEndText;
    Ref<Label> missionDifficultyText;
    Ref<Label> stageStartText;
    /// Hidden at first. Its plate shows with it, and is transparent until the start, when there are places to tell.
    Ref<Label> poleText;
    /// Its parent, hidden at first, is the timer panel.
    Ref<Label> remainingTime;
    Ref<Image> MissionStatusImage;

    bool isPole = false;
    bool isOverTake = false;
    bool isNearmiss = false;
    bool isBossRace = false;
    int TargetPolePosition = 0;
    int CurrentPolePosition = 0;
    int TargetOvertake = 0;
    int CurrentOvertake = 0;
    int TargetNearmiss = 0;
    int CurrentNearmiss = 0;

private:
    void IntroduceBoss(Action then);
    void PlayMissionTabAnimation(const std::string& goal);
    void ShowGoal(const std::string& goal);
    void Settle();

    std::shared_ptr<Sprite> MissionNegativeSprite;
    std::shared_ptr<Sprite> MissionPositiveSprite;
    /// Names the level or the boss race above the title, which only counts the stages of one run.
    Ref<Label> levelCaption;
    Ref<Object> DifficultyMeterHand;
    Ref<CanvasGroup> difficultyGroup;
    /// Carries the goal and the status icon from the middle of the screen to `goalCorner`.
    Ref<CanvasGroup> goalPlate;
    Ref<Object> goalCorner;
    bool hasContinued = false;
};
