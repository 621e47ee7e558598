/*
 * Declares a panel driven from outside: one call gives the header, another the fill amount and a
 * third reports completion, while the last percentage is kept between calls.
 */
#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

/// The stage's caption and how much of it has been driven.
class StagePanel : public Component {
    COMPONENT(StagePanel, Component)

public:
    void SetStagePanel(const std::string& header);
    void UpdateFillAmountAmountStage(float fillAmount);
    void HandleStageCompleted();

    Ref<Label> stageText;
    Ref<Label> stageCompletedText;
    Ref<Label> CompletionPercentageText;
    Ref<Image> stageSlider;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ShowCompleted();

    int shownPercentage = -1;
};
