/*
 * Shows a guide's message and decides when it may be passed. GrowIn brings in the guide, the
 * balloon and the typed text, while Unlock opens the message after a fixed wait. Both set canPass,
 * which LaunchStart checks before it fires OnPressedPass, whether the press came from the button
 * or from a tap.
 */
#include "race_ui/messages/MessageBoxesAnim.h"

#include "core/localization/LocalizationController.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REFLECT(MessageBoxesAnim,
        FIELDS(infoText, ruzoveImage, speechBalon, tapToContinue, handImage, scaleTime, haveButton, notAnim,
               canPassable),
        OPTIONAL(launchButton, mainIcon, infoIcon))

namespace {

constexpr float BalloonDelay = 0.75f;
constexpr float TextDelay = 0.4f;
constexpr float TypingTime = 2;
constexpr float TurboLaunchWait = 1;
constexpr float UnlockSeconds = 1;

} // namespace

void MessageBoxesAnim::OnStart()
{
    if (haveButton)
        launchButton->OnClick.Add(this, &MessageBoxesAnim::LaunchStart);
    if (!notAnim)
        StartRoutine(GrowIn());
    // A message without animation skips GrowIn, so it needs Unlock to become passable.
    if (notAnim || canPassable)
        StartRoutine(Unlock());
}

void MessageBoxesAnim::OnDisable()
{
    if (IsTurboLaunchBox())
        handImage->SetActive(false);
}

void MessageBoxesAnim::Grow(Ref<Object> part) const
{
    Tween::Scale(part, 1, scaleTime).SetUnscaled();
}

Routine MessageBoxesAnim::GrowIn()
{
    Grow(ruzoveImage);
    co_await RealSeconds(BalloonDelay);
    for (const Ref<Object>& part : std::vector{speechBalon, infoIcon, mainIcon})
        Grow(part);
    co_await RealSeconds(TextDelay);

    LocalizationController::GetTranslateText("RegimeScene", GetObject()->Name(), [this](const std::string& text) {
        Tween::TypeText(infoText, text, TypingTime).SetUnscaled().OnComplete(this, [this] {
            OnCompleted.SafeInvoke();
        });
    });
    // This box can be passed before its text is typed, and its tap hint comes after one second
    // instead of two.
    if (IsTurboLaunchBox()) {
        canPass = true;
        handImage->SetActive(true);
    }
    // For other boxes the wait equals the typing time, so the hint comes about when the text is
    // complete.
    co_await RealSeconds(IsTurboLaunchBox() ? TurboLaunchWait : TypingTime);
    canPass = true;
    tapToContinue->SetActive(true);
}

Routine MessageBoxesAnim::Unlock()
{
    co_await RealSeconds(UnlockSeconds);
    canPass = true;
}

void MessageBoxesAnim::LaunchStart()
{
    if (canPass)
        OnPressedPass.SafeInvoke();
}

void MessageBoxesAnim::OnPointerClick(const PointerEvent&)
{
    // With a button, taps on the message itself do nothing.
    if (!haveButton)
        LaunchStart();
}
