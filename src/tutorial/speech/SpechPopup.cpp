/*
 * Plays the stored lines one after another, adding a bubble for each, and then either completes or
 * opens the way for a tap. Enabling the popup starts Play afresh, and disabling it stops the
 * routine and destroys the bubbles. `pass` links the two halves: Play sets it at the end, and
 * OnPressed ignores taps until then.
 */
#include "tutorial/speech/SpechPopup.h"

#include "core/localization/LocalizationController.h"
#include "tutorial/SpechLabel.h"

REFLECT(SpechPopup, FIELDS(spechLabelLeft, spechLabelRight, spechParent, tapToContinueParent, tapToContinue),
        OPTIONAL(noNeedTapToContinueText), HANDLERS(OnPressed))

void SpechPopup::OnEnable()
{
    tapToContinue->SetActive(false);
    pass = false;
    // An earlier run must end first, or two routines would add bubbles to the same column.
    spechCoroutine.Stop();
    spechCoroutine = StartRoutine(Play());
}

void SpechPopup::OnDisable()
{
    spechCoroutine.Stop();
    for (const Ref<SpechLabel>& label : allSpechLabels)
        if (label)
            Destroy(label->GetObject());
    allSpechLabels.clear();
}

Routine SpechPopup::Play()
{
    // A copy: the caller may hand over the next lines while these play.
    const std::vector<SpechData> lines = spechDatas;
    for (const SpechData& line : lines) {
        const Ref<SpechLabel> label =
            Instantiate(line.spechDirection == SpechDirection::Right ? spechLabelRight : spechLabelLeft, spechParent);
        allSpechLabels.push_back(label);
        const auto sprite = line.spechSprite;
        // A line may be its own text; a table's text wins.
        label->SetSpechLabel(sprite, line.speech);
        // The label is captured by value and checked, since it may be gone when the text arrives.
        // An empty result leaves the line's own text standing.
        LocalizationController::GetTranslateText(TextTable, line.speech, [label, sprite](const std::string& text) {
            if (!text.empty() && label)
                label->SetSpechLabel(sprite, text);
        });
        label->SetActive(true);
        tapToContinueParent->SetAsLastSibling();
        co_await Until([label] { return !label || label->textAnimationCompleted; });
        // A `timeToWait` of 2 holds the line for 1 second of real time.
        co_await RealSeconds(line.timeToWait * WaitShare);
    }
    co_await NextFrame();
    co_await RealSeconds(EndPause);
    if (noNeedTapToContinueText) {
        OnSpechCompleted.SafeInvoke();
    } else {
        tapToContinue->SetActive(true);
        pass = true;
    }
}

void SpechPopup::OnPressed()
{
    if (pass)
        OnSpechCompleted.SafeInvoke();
}
