#pragma once

#include "engine/scene/Template.h"
#include "menu/frame/BaseScreen.h"
#include "missions/menu/MissionData.h"

#include <utility>
#include <vector>

class AudioSource;
class Button;
class Image;
class Label;
class MissionTab;
class Slider;

/// The missions tab: a row for each current mission, the keys gathered towards the key chest, and the time left in
/// the period. A claim that fills the keys plays the key chest's sequence and grants the chest.
class MissionsScreen : public BaseScreen {
    COMPONENT(MissionsScreen, BaseScreen)

public:
    static constexpr float ShortScreenRatio = 1.8f;

    void OpenScreen() override {}
    void CloseScreen() override {}
    MenuTab Tab() const override { return MenuTab::Missions; }

    // The tab's buttons.
    void OnPressedExitButton();
    /// A chest for ten keys; no layout carries it.
    void OnPressedStarClaim();

    void HandleClaimPressedMissionTab(Ref<MissionTab> missionTab);
    void HandlePressedChangeButton(Ref<MissionTab> missionTab);
    void ChangeMissionAdCompleted();
    void HandleCompletedMission(Ref<MissionTab> missionTab);
    void HandleCompletedMissionView(const MissionData& missionData);
    void HandleAddedMission(const MissionData& missionData);
    void HandleDeletedMission(const MissionData& missionData);
    void HandleChangedKeyValue();
    void HandleCompletedKeyValue();
    void EvaluateMissionStar();
    /// A short notice that rises from under the rows and goes.
    void GiveWarning(const std::string& text);

    /// The row of a mission, by its id.
    Ref<MissionTab> RowOf(const std::string& missionId) const;

    Prefab<MissionTab> MissionTabPrefab;
    /// The rows, in their order on the screen.
    std::vector<std::pair<MissionData, Ref<MissionTab>>> missions;
    Ref<Object> scrollParent;
    Ref<Object> warningStartPoint;
    Ref<Object> warningTargetPoint;
    Ref<Object> mainBG;
    Ref<Object> topTitle;
    Ref<Slider> keySlider;
    Ref<Label> warningDescription;
    Ref<Label> currentKeyCountText;
    Ref<Label> maximumKeyCountText;
    Ref<Label> missionEndTime;
    Ref<Button> closeMissionPopupButton;
    Ref<Image> lootImage;
    Ref<Object> blocker;
    /// Ticks as the key counter counts.
    Ref<AudioSource> keyTickSound;
    /// Where the exit leads; the play tab when empty.
    Ref<BaseScreen> targetScreen;
    bool SetAsFirstSiblingFinished = false;
    /// Set by the mission lesson: the key chest then hands over to its second part.
    bool ShowTutorial = false;
    Ref<MissionTab> changeMissionTab;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    /// Fits the panel to the room between the bars, whatever the screen's shape.
    void FitFrame() const;

    void AddRow(const MissionData& mission);
    void HideWarning();
    /// The key chest itself, once the bar is full: granted, queued first, and the counters' update when its screen
    /// closes.
    void GiveKeyChest();
    void AfterKeyChest();
    Routine WaitForChestScreen(std::string lootId);
    void CountKeys(int from, int to);
    Routine MoveWarning();

    RoutineHandle routine;
    Vec3 lootImageScale{1};
};
