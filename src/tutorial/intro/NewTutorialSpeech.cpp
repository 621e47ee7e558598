/*
 * Animates a speech box through overlapping tweens, spaced by one routine that OnEnable starts
 * after it has settled the box's side. A name given to SetPlayerName waits until OnFrame has
 * counted a short stretch of real time, and is then appended once to whatever the label shows.
 * CloseDialog only fades and shrinks the box; it neither deactivates nor destroys it.
 */
#include "tutorial/intro/NewTutorialSpeech.h"

#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "online/names/SwearWordCensorer.h"

REFLECT(NewTutorialSpeech, FIELDS(bossImage, speech, dialogContainer),
        OPTIONAL(bossBgContainer, bossSpeechContainer, rightPos, disappear, disappearTime, animWaitTime,
                 EventProperties))

namespace {

constexpr float GrowTime = 0.4f;
constexpr float PictureFade = 0.25f;
constexpr float BubbleFade = 0.75f;
constexpr float BubbleTurn = 0.5f;
constexpr float TextFade = 0.35f;

/// A typed name shows as typed: a break after each "<" keeps it from reading as a tag of the line.
std::string AsPlainText(const std::string& name)
{
    std::string plain;
    for (const char c : name) {
        // The break is a zero-width space, so the name looks unchanged on screen.
        plain += c;
        if (c == '<')
            plain += "\u200B";
    }
    return plain;
}

} // namespace

void NewTutorialSpeech::SetPlayerName(bool enabled, const std::string& name)
{
    hasPlayerName = enabled;
    // Masked on arrival, so playerName holds the masked text even when `enabled` is false. A call
    // with false before the wait is over calls the pending name off.
    playerName = SwearWordCensorer::Censor(name);
}

void NewTutorialSpeech::CloseDialog()
{
    Tween::Fade(speech, 0, CloseTime);
    Tween::Scale(GetObject(), 0, CloseTime);
}

void NewTutorialSpeech::OnEnable()
{
    if (rightPos) {
        // On the right the bubble starts 60 degrees off and swings to rotatePos. On the left the
        // starting turn is the scene's own and only the end is set here.
        dialogContainer->SetEulerAngles({0, 180, -60});
        speech->GetObject()->SetLocalEulerAngles({0, 180, 0});
        rotatePos = {0, 180, 0};
    } else {
        rotatePos = {0, 0, 0};
    }
    StartRoutine(Animate());
    if (!EventProperties.tutorialStepName.empty())
        if (const Ref<TutorialFTUEManager> steps = TutorialFTUEManager::Instance())
            steps->SendFTUEEvent(EventProperties.tutorialNB, EventProperties.tutorialStepNB,
                                 EventProperties.tutorialStepName, false);
}

Routine NewTutorialSpeech::Animate()
{
    // Read before the scale is zeroed, since this is the size to grow back to.
    const Vec3 scale = GetObject()->LocalScale();
    GetObject()->SetLocalScale(0);
    Tween::Scale(GetObject(), scale, GrowTime);
    // The waits are shorter than the tweens, so the stages overlap: by default the picture starts
    // at 0.25 seconds, the bubble at 0.5 and the line at 0.75.
    co_await Seconds(animWaitTime);
    Tween::Fade(bossImage, 1, PictureFade);
    co_await Seconds(animWaitTime);
    for (const Ref<Image>& bubble : dialogContainer->GetComponentsInChildren<Image>(Hidden::Include))
        Tween::Fade(bubble, 1, BubbleFade);
    Tween::Rotate(dialogContainer, rotatePos, BubbleTurn).SetEase(Ease::OutBounce);
    co_await Seconds(animWaitTime);
    Tween::Fade(speech, 1, TextFade);
    if (!disappear)
        co_return;
    // Counted from the start of the line's fade: by default the box begins to close 2.75 seconds
    // after it was enabled.
    co_await Seconds(disappearTime);
    CloseDialog();
}

void NewTutorialSpeech::OnFrame()
{
    if (!hasPlayerName)
        return;
    nameChangeElapsed += Time::RealDelta();
    if (nameChangeElapsed <= NameChangeDuration)
        return;
    // Adds to the text of this moment, so the line must be set before the wait ends; a later
    // SetText would wipe the name out.
    speech->SetText(speech->Text() + "  <color=" + NameColor + ">" + AsPlainText(playerName) + "</color>");
    hasPlayerName = false;
}
