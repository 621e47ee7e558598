/*
 * Plays the countdown by enabling an animator whose events call back into PlaySound and
 * EndCountdown.
 */
#include "race_ui/results/CountdownPanel.h"

#include "core/util/ActionExtentions.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Animator.h"

REFLECT(CountdownPanel, FIELDS(CountdownAnimator, Source, CountdownClip, CountdownEndClip),
        HANDLERS(PlaySound, EndCountdown))

void CountdownPanel::StartCounter(Action action)
{
    completed = std::move(action);
    CountdownAnimator->SetEnabled(true);
}

void CountdownPanel::PlaySound()
{
    Source->PlayOneShot(CountdownClip);
}

void CountdownPanel::EndCountdown()
{
    Source->PlayOneShot(CountdownEndClip);
    // The action is taken out of the field before it runs, so a repeated end event finds nothing,
    // and the action may start a new countdown.
    ActionExtentions::SafeInvoke(std::exchange(completed, nullptr));
}
