/*
 * Mirrors StageController's progress in a bar and a percentage, and flashes a notice when a stage
 * is completed. It listens to the static events just while it is shown.
 */
#include "race_ui/stage/StagePanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/stage/StageController.h"

REFLECT(StagePanel, FIELDS(stageText, stageCompletedText, CompletionPercentageText, stageSlider))

void StagePanel::OnEnable()
{
    StageController::OnStageCompleted.Add(this, &StagePanel::HandleStageCompleted);
    StageController::OnStageFillAmountChanged.Add(this, &StagePanel::UpdateFillAmountAmountStage);
    // Starts from an empty bar until the next change is reported.
    UpdateFillAmountAmountStage(0);
}

void StagePanel::OnDisable()
{
    StageController::OnStageCompleted.RemoveAll(this);
    StageController::OnStageFillAmountChanged.RemoveAll(this);
}

void StagePanel::SetStagePanel(const std::string& header)
{
    stageText->SetText(header);
}

void StagePanel::UpdateFillAmountAmountStage(float fillAmount)
{
    // The fraction is cut off, so 0.999 shows as 99 and 100 appears at a full bar.
    const int percentage = int(Math::Clamp01(fillAmount) * 100);
    // The text is rebuilt when the whole percentage changes, while the bar follows each call.
    if (std::exchange(shownPercentage, percentage) != percentage)
        CompletionPercentageText->SetText(fmt::format("%{}", percentage));
    stageSlider->SetFillAmount(fillAmount);
}

void StagePanel::HandleStageCompleted()
{
    StartRoutine(ShowCompleted());
}

Routine StagePanel::ShowCompleted()
{
    constexpr float ShownSeconds = 2.5f;
    stageCompletedText->SetActive(true);
    co_await Seconds(ShownSeconds);
    stageCompletedText->SetActive(false);
}
