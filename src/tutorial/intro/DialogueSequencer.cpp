/*
 * Plays a list of speeches by a countdown in game time, stepped once a frame. Nothing happens
 * until StartDialogueSequence is called; after that OnFrame counts the current speech down, and
 * NextDialogueSequence closes it, queues its end event and shows the next. The queued event has a
 * countdown of its own, so it can fire while the next speech is already up.
 */
#include "tutorial/intro/DialogueSequencer.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

REFLECT(DialogueSequencer, FIELDS(DialogueSequences), OPTIONAL(StartIndex, FadeImage), HANDLERS(StartDialogueSequence))

namespace {

bool TouchBegan()
{
    const std::vector<Finger>& fingers = Input::Fingers();
    return !fingers.empty() && fingers.front().state == Finger::State::Began;
}

} // namespace

void DialogueSequencer::StartDialogueSequence()
{
    CurrentIndex = StartIndex;
    _IsSequenceBegin = true;
    if (IsFinished())
        return;
    Show(CurrentIndex);
}

void DialogueSequencer::Show(int index)
{
    const DialogueSequence& entry = DialogueSequences[size_t(index)];
    if (entry.Dialogue)
        entry.Dialogue->SetActive(true);
    _IsPlaying = true;
    _SequenceTimer = entry.Duration;
    // A speech of 2 seconds gets a threshold of 1, so a tap ends it once less than 1 second is
    // left.
    _SkipTimeThresold = entry.Duration - SkipTime;
}

void DialogueSequencer::OnFrame()
{
    if (!_IsSequenceBegin)
        return;
    bool ends = true;
    if (_SequenceTimer > 0 && _IsPlaying) {
        _SequenceTimer -= Time::Delta();
        ends = _SequenceTimer < _SkipTimeThresold && TouchBegan();
    }
    if (ends) {
        _IsPlaying = false;
        NextDialogueSequence();
    }
    if (_HandleEvent) {
        if (_EventTimer > 0) {
            _EventTimer -= Time::Delta();
        } else {
            // Cleared before the call, so that an event queued by a handler that calls
            // NextDialogueSequence is not lost.
            _HandleEvent = false;
            _CurrentEvent.Invoke();
        }
    }
}

void DialogueSequencer::NextDialogueSequence()
{
    // OnFrame keeps calling this after the last speech; the check makes those calls do nothing
    // while the last end event still counts down.
    if (IsFinished())
        return;
    const DialogueSequence& entry = DialogueSequences[size_t(CurrentIndex)];
    if (entry.DoFade && FadeImage) {
        FadeImage->GetObject()->Parent()->SetActive(true);
        Tween::Fade(FadeImage, 1, FadeTime);
    }
    if (entry.Dialogue)
        entry.Dialogue->CloseDialog();
    _CurrentEvent = entry.onFinishedEvent.Event;
    _EventTimer = entry.onFinishedEvent.Delay;
    _HandleEvent = true;
    ++CurrentIndex;
    if (!IsFinished())
        Show(CurrentIndex);
}
