#pragma once

#include "engine/scene/Calls.h"

/// One key of the timeline: what happens once its time has come.
struct TimelineKey {
    /// Game seconds from the start.
    float time = 0;
    Calls calls;
    /// A line of the guide's voice, by its number, or none.
    int voiceClip = -1;
    RECORD(TimelineKey, time, calls, voiceClip)
};

/// The script of the first race's introduction: its keys fire in order as game time passes, so whatever stops time,
/// the name box above all, stops the script with it; a key after the box fires once the box has closed.
class TutorialTimeline : public Component {
    COMPONENT(TutorialTimeline, Component)

public:
    /// Fires no more keys.
    void Stop() { stopped = true; }
    bool IsStopped() const { return stopped; }

    std::vector<TimelineKey> keys;

private:
    void OnFrame() override;

    float elapsed = 0;
    size_t next = 0;
    bool stopped = false;
};
