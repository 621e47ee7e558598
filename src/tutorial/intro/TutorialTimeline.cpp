#include "tutorial/intro/TutorialTimeline.h"

#include "engine/scene/Time.h"
#include "tutorial/intro/TutorialVoiceOver.h"

REFLECT(TutorialTimeline, FIELDS(keys), HANDLERS(Stop))

void TutorialTimeline::OnFrame()
{
    if (stopped)
        return;
    elapsed += Time::Delta();
    // A key may stop time or the timeline itself; the keys after it wait for the next frame that moves on.
    while (!stopped && next < keys.size() && keys[next].time <= elapsed) {
        const TimelineKey& key = keys[next++];
        if (key.voiceClip >= 0)
            if (const Ref<TutorialVoiceOver> voice = TutorialVoiceOver::Instance())
                voice->PlayVoiceClip(key.voiceClip, 0);
        key.calls.Invoke();
        if (Time::Scale() == 0)
            break;
    }
}
