/*
 * Plays a list of lines as speech bubbles while game time stands still, then waits for a tap and
 * raises OnCompleted. Enabling the popup starts the routine, so the lines must be set before that;
 * OnPointerClick only sets a flag that the routine polls.
 */
#include "tutorial/guide/RuzoveNotificationPopup.h"

#include "core/localization/LocalizationController.h"
#include "tutorial/SpechLabel.h"

REFLECT(RuzoveNotificationPopup, FIELDS(spechLabelLeftPrefab, spechLabelRightPrefab, speechsParent, tapToContiune))

void RuzoveNotificationPopup::OnEnable()
{
    speechCoroutine = StartRoutine(PlaySpeech());
}

void RuzoveNotificationPopup::OnPointerClick(const PointerEvent&)
{
    // Taps made while the lines still play are dropped, so they cannot end the notice early.
    if (canPass)
        clicked = true;
}

Routine RuzoveNotificationPopup::PlaySpeech()
{
    // With game time stopped, a wait in scaled time would never end, hence the real-time waits
    // below.
    Time::SetScale(0);
    // By index and by copy, since the lines may be set again while they play.
    for (size_t index = 0; index < spechDatas.size(); ++index) {
        const SpechData line = spechDatas[index];
        clicked = false;
        const bool guide = line.spechDirection == SpechDirection::Left;
        const Ref<SpechLabel> bubble = Instantiate(guide ? spechLabelLeftPrefab : spechLabelRightPrefab, speechsParent);
        // Only the guide's lines are translation keys; the other speaker's are shown as written.
        if (guide) {
            LocalizationController::GetTranslateText(TextTable, line.speech, [bubble, line](const std::string& text) {
                if (bubble)
                    bubble->SetSpechLabel(line.spechSprite, text);
            });
        } else {
            bubble->SetSpechLabel(line.spechSprite, line.speech);
        }
        bubble->SetActive(true);
        bubble->GetObject()->SetAsFirstSibling();
        co_await RealSeconds(line.timeToWait);
    }
    co_await RealSeconds(TapDelay);
    tapToContiune->SetActive(true);
    canPass = true;
    co_await Until([this] { return clicked; });
    // Time runs again before the event, because a listener may destroy this popup, as
    // RuzoveNotificationManager does.
    Time::SetScale(1);
    OnCompleted.SafeInvoke(this);
}
