#pragma once

#include "engine/scene/Component.h"

class Label;
class RaceChest;

/// Counts the races that finished since the menu last showed them into the player's total, one by one on the home
/// tab's race chest. At every tenth it grants a race chest, which opens next; the races left are counted after it.
class RaceCompletedMessageEventPopup : public Component {
    COMPONENT(RaceCompletedMessageEventPopup, Component)

public:
    static constexpr char Path[] = "Popups/NotifyPopups/RaceCompletedMessageEventPopup";
    /// Race chests are drawn no higher than this.
    static constexpr int MostChestLevel = 15;

    void ImplementMessage();
    void CompletedRaceCountChanged(int value);
    /// Grants the race chest and puts its opening first in the queue.
    void GivePrize();

    int raceCount = 0;
    Ref<RaceChest> raceChest;
    /// The races not counted yet in this pass.
    int extra = 0;
    /// A chest was reached; the counting has ended.
    bool exit = false;
    /// Shows the total as it counts.
    Ref<Label> countText;

private:
    void OnEnable() override;
    void OnDestroy() override;
    Routine DelayEvent(float delay);
    Routine PrizeRoutine();
    /// Ends this popup's turn: what it dimmed comes back and the next notification shows.
    void PassOn();

    bool passed = false;
};
