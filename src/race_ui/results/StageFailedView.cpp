/*
 * Resets the panel each time it is shown, with the restart count read afresh from StageController.
 */
#include "race_ui/results/StageFailedView.h"

#include "engine/ui/Label.h"
#include "race/stage/StageController.h"

REFLECT(StageFailedView, FIELDS(StageProgressText, restartCount, AreYouSurePanel, adIcon, noThanksButton),
        HANDLERS(OnPressedRestart, OnPressedNoThanks, OnYesPressed))

namespace {

constexpr float NoThanksDelay = 1;

} // namespace

void StageFailedView::OnEnable()
{
    adIcon->SetActive(true);
    StageProgressText->SetText("RESTART RACE ");
    restartCount->SetText(
        fmt::format("{}/{}", StageController::numberRestartRights(), StageController::FullRestartRights));
    // The button is hidden for the first second. Calls left from an earlier showing are cancelled,
    // or one could bring it up too soon.
    noThanksButton->SetActive(false);
    CancelCalls();
    CallAfter(NoThanksDelay, [this] { noThanksButton->SetActive(true); });
}
