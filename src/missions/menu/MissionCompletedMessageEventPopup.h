#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"
#include "missions/menu/MissionData.h"

#include <utility>
#include <vector>

class MissionTab;

/// After a race: the missions that it moved slide in as rows, each counts from where it stood to where it stands now
/// and is marked when done, and the column slides away. A tap skips the rest.
class MissionCompletedMessageEventPopup : public Component, public PointerClickHandler {
    COMPONENT(MissionCompletedMessageEventPopup, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/MissionCompletedMessageEventPopup";

    /// The missions as they were before the race; those no longer current are left out.
    void SetMissionCompletedMessageEvent(const std::vector<MissionData>& missionDatas);
    void OnPointerClick(const PointerEvent& event) override;
    void Call();

    std::vector<MissionData> oldMissionDatas;
    std::vector<MissionData> newMissionDatas;
    Prefab<MissionTab> missionTabPrefab;
    Ref<Object> missionsTabParent;
    Ref<Object> upPointOfTabParent;
    Ref<Object> centerPointOfTabParent;
    std::vector<std::pair<MissionData, Ref<MissionTab>>> keyValuePairs;
    bool dontTake = false;
    bool canPass = false;
    bool touched = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Sequence();
    void Close();

    RoutineHandle animationController;
};
