#pragma once

#include "engine/scene/Calls.h"

#include <map>

/// One property of one object, keyed over a clip's seconds.
struct AnimationTrack {
    /// Positions and angles are local. Alpha is the group's, or else the graphic's. Active is on above one half.
    enum class Property {
        X,
        Y,
        Z,
        AnchoredX,
        AnchoredY,
        Pitch,
        Yaw,
        Roll,
        Scale,
        ScaleX,
        ScaleY,
        ScaleZ,
        Alpha,
        Fill,
        Active
    };

    Ref<Object> target;
    Property property = Property::Scale;
    Curve keys;
    RECORD(AnimationTrack, target, property, keys)
};

struct AnimationEvent {
    float time = 0;
    Calls calls;
    RECORD(AnimationEvent, time, calls)
};

struct AnimationClip {
    std::string name;
    /// 0 means until its last key or event.
    float length = 0;
    bool loop = false;
    /// The clip that follows it.
    std::string next;
    /// The trigger that starts it.
    std::string trigger;
    /// "Parameter=1": it starts when the parameter takes that value or, with a trigger, only while it has it.
    std::string when;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    RECORD(AnimationClip, name, length, loop, next, trigger, when, tracks, events)
};

/// Plays keyframe clips authored in markup, one at a time. Whenever it is enabled it starts its first clip that has
/// neither a trigger nor a condition.
///
///     <Animator unscaled="true"><clips>
///       <Item name="Tick" loop="true">
///         <tracks><Item target="#digit" property="Scale" keys="0 2, 0.2 1, 1 1"/></tracks>
///         <events><Item time="0" calls="CountdownPanel.PlaySound"/></events>
///       </Item>
///     </clips></Animator>
class Animator : public Component {
    COMPONENT(Animator, Component)

public:
    /// An unknown name is logged as an error.
    void Play(std::string name);
    void SetTrigger(std::string name);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value) { SetInteger(name, value ? 1 : 0); }
    bool IsPlaying() const { return current >= 0; }

    bool unscaled = false;
    float speed = 1;
    std::vector<AnimationClip> clips;

private:
    void OnEnable() override;
    void Start(int clip);
    void Advance(float seconds);
    bool Holds(const std::string& condition) const;

    static void AdvanceAll();
    static const struct FrameSystem system;

    std::map<std::string, int> parameters;
    int current = -1;
    float time = 0;
    size_t nextEvent = 0;
    /// Counts the starts, so that an event which starts a clip is noticed.
    int take = 0;
};
