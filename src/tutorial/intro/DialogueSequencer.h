#pragma once

#include "engine/scene/Calls.h"
#include "tutorial/intro/NewTutorialSpeech.h"

class Image;

/// What follows the end of a speech, after a delay.
struct OnFinished {
    /// Game seconds.
    float Delay = 0;
    Calls Event;
    RECORD(OnFinished, Delay, Event)
};

/// One speech of a sequence.
struct DialogueSequence {
    Ref<NewTutorialSpeech> Dialogue;
    /// Game seconds that the speech stays, unless a tap ends it sooner.
    float Duration = 2;
    OnFinished onFinishedEvent;
    /// The screen fades out as this speech ends.
    bool DoFade = false;
    RECORD(DialogueSequence, Dialogue, Duration, onFinishedEvent, DoFade)
};

/// Shows the guide's speeches one after another, each for its time or until a tap after its first second, and fires
/// each one's end event after its delay. One end event waits at a time: a speech that ends sooner replaces it.
class DialogueSequencer : public Component {
    COMPONENT(DialogueSequencer, Component)

public:
    /// Game seconds at the start of a speech in which a tap does not end it.
    static constexpr float SkipTime = 1.0f;
    static constexpr float FadeTime = 0.5f;

    void StartDialogueSequence();
    void NextDialogueSequence();
    /// Past the last speech.
    bool IsFinished() const { return CurrentIndex >= int(DialogueSequences.size()); }

    std::vector<DialogueSequence> DialogueSequences;
    int StartIndex = 0;
    int CurrentIndex = 0;
    Ref<Image> FadeImage;

private:
    void OnFrame() override;
    void Show(int index);

    bool _IsSequenceBegin = false;
    bool _IsPlaying = false;
    bool _HandleEvent = false;
    Calls _CurrentEvent;
    float _SequenceTimer = 0;
    float _EventTimer = 0;
    float _SkipTimeThresold = 0;
};
