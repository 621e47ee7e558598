#pragma once

#include "engine/scene/Component.h"

class CarStatistic;
class Image;
class Label;

// Views of a league race that no flow of the game opens or fills; a scene may place them, and their buttons then work.

/// A loser's panel: the player's name and flag, a restart for an ad and a way back to the menu.
class LooserScreen : public Component {
    COMPONENT(LooserScreen, Component)

public:
    void SetLooserScreen(int) {}
    void OnPressedAdRestartButton();
    void OnPressedNormalSkipButton();

    Ref<Label> nickNameText;
    Ref<Image> flagImage;

private:
    void OnEnable() override;
};

/// A winner's panel, with a way back to the menu.
class WinnerScreen : public Component {
    COMPONENT(WinnerScreen, Component)

public:
    void SetWinnerScreen() {}
    void SetRaceResultScreen() {}
    void ImplementGainedValues() {}
    void OnPressedSkipButton();
};

/// The track, laps and rewards of a race, before it.
class RaceInfoPopup : public Component {
    COMPONENT(RaceInfoPopup, Component)
};

/// A start panel with a start button.
class RaceStartScreen : public Component {
    COMPONENT(RaceStartScreen, Component)

public:
    void OnPressedStartRaceButton() {}
};

/// A plain list of the race's cars.
class RaceSortView : public Component {
    COMPONENT(RaceSortView, Component)

public:
    /// One text for each car, unplaced and empty.
    void InitiliazeRaceCarSortView(std::vector<std::shared_ptr<CarStatistic>> statistics);
    void HandleChangeCarsRating();

    Ref<Label> textPrefab;
    std::vector<std::shared_ptr<CarStatistic>> allCarStatictics;
    std::vector<Ref<Label>> carSortTexts;
};

/// A regime's segment list in the garage.
class SegmentUI : public Component {
    COMPONENT(SegmentUI, Component)
};
