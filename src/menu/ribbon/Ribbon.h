#pragma once

#include "engine/scene/Component.h"

class Label;
class Slider;
struct RegimeData;

/// The player's ribbon: the name, kept current, and the trophy standing of the street regime with a count when it
/// changes. Its RibbonLerp is the stepper of the menu's counting bars.
class Ribbon : public Component {
    COMPONENT(Ribbon, Component)

public:
    /// One step of a count. Below the target it moves by `interpolation`, or by 1 where that would pass the target;
    /// above it, it moves down by `interpolation` and does not stop at the target. Every count steps by 1.
    static int RibbonLerp(int value, int target, int interpolation);

    void InitView(const RegimeData& currentRegimeData);
    /// Counts to the new standing, a unit a frame, while the ribbon is shown.
    void HandleChangedRibbonValues(const RegimeData& changedRegimeData);
    void UpdateNickName();
    void OnPressedLootButton() {}
    void SetLootText() {}

    int ViewLevel() const;
    int ViewLevelPercentage() const;
    int ViewLevelMaxPercentage() const;
    int ViewPercentage() const;
    int MaximumLevelPercentage() const;
    float ViewSliderValue() const;

private:
    void OnWake() override;
    void OnDestroy() override;
    Routine Count(RegimeData target);
    void ShowLevel(int level);
    int StepPoints(int goal, int trophy);

    Ref<Label> playerNameText;
    Ref<Label> currentLevelText;
    Ref<Label> regimeTrophyName;
    Ref<Label> currentLevelPercentage;
    Ref<Label> curretnLevelMaxXpPercentageText;
    Ref<Label> sumLevelPercentage;
    Ref<Label> maximumLevelPercentage;
    Ref<Slider> levelSlider;
    Ref<Object> slash;
    Ref<Object> maxLevelText;
    Ref<Object> lootButton;
    Ref<Label> lootText;
    RoutineHandle counting;
};
