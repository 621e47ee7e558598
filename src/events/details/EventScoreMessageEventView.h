#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "events/EventRacerData.h"

#include <map>
#include <vector>

class EventLeaderBoardSlot;
class GridLayout;

/// A notice that lists an event's standings and moves the player's row to the place of a new score. Nothing in the
/// game's flow opens it yet: the score notice opens the events tab instead.
class EventScoreMessageEventView : public Component {
    COMPONENT(EventScoreMessageEventView, Component)

public:
    static constexpr float StartDelay = 1;
    static constexpr float MoveTime = 1;
    static constexpr float ShownTime = 100;

    void Set(const std::vector<EventRacerData>& eventRacerDatas);
    Routine MakeAnimation();

    Prefab<EventLeaderBoardSlot> EventLeaderBoardSlotPrefab;
    Ref<Object> leaderboardParent;
    EventRacerData playerNextScoreRacerData;
    /// Each entry's row, by the entry's id.
    std::map<std::string, Ref<EventLeaderBoardSlot>> keyValuePairs;
    std::vector<EventRacerData> entries;

private:
    void OnEnable() override;
};
