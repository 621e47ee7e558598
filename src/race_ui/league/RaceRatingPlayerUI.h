#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

/// One row of the league race's standings: the place, the name, and the clock or the gap to the leader.
class RaceRatingPlayerUI : public Component {
    COMPONENT(RaceRatingPlayerUI, Component)

public:
    static constexpr Color NormalColor{1, 1, 1, 1};
    static constexpr Color PlayerColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr Color SelectedColor{0, 1, 0, 1};
    static constexpr Color EliminatedColor{1, 0, 0, 1};

    /// A boss's row shows the first word of the name only.
    void UpdateData(const std::string& playerName, int position, const std::string& time);
    void SetBossIcon();
    void SetActiveCarTime();
    /// Red and struck through, and no longer tappable.
    void SetAsEliminated();
    /// Yellow for the player's own row, white for the others.
    void SetTextColorAsNormal();
    void SetSelectedColor();
    void OnPressedRow();

    Ref<Label> PlayerNameText;
    Ref<Label> PositionText;
    Ref<Label> TimeText;
    /// The race clock on the leading row, the gap on the others.
    Ref<Label> carNameText;
    std::vector<Ref<Image>> fillableBoosterTabs;
    Ref<Object> bossIcon;
    Ref<Object> comboButton;
    /// Raised by a tap while the race runs.
    std::function<void(Ref<RaceRatingPlayerUI>)> OnPlayerRatingClicked;
    bool bossName = false;
    bool eliminated = false;
};
