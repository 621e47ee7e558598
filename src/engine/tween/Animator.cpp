/*
 * Runs keyframe clips by writing track values into their target objects. Play, SetTrigger and
 * SetInteger choose a clip and hand its index to Start, which rewinds and shows the first pose.
 * AdvanceAll then moves the playing animators on through Advance, which shows the pose, fires due
 * events and at the end loops, stops or goes to the next clip. The animators share one list:
 * OnEnable adds them, and AdvanceAll drops those gone or disabled after its pass.
 */
#include "engine/tween/Animator.h"

#include "engine/base/Lists.h"
#include "engine/base/Text.h"
#include "engine/scene/FrameLoop.h"
#include "engine/tween/Opacity.h"
#include "engine/ui/Image.h"

REFLECT(Animator, FIELDS(unscaled, speed, clips), HANDLERS(Play, SetTrigger))

const FrameSystem Animator::system{Phase::Animate, &Animator::AdvanceAll, 1};

namespace {

using Property = AnimationTrack::Property;

std::vector<Ref<Animator>> animators;

// Without a set length, the latest key or event counts: keys up to 1 and an event at 1.5 give 1.5.
// Only the final key of a track is read, so keys must be in time order.
float LengthOf(const AnimationClip& clip)
{
    if (clip.length > 0)
        return clip.length;
    float length = 0;
    for (const AnimationTrack& track : clip.tracks)
        if (!track.keys.Keys().empty())
            length = std::max(length, track.keys.Keys().back().time);
    for (const AnimationEvent& event : clip.events)
        length = std::max(length, event.time);
    return length;
}

void Apply(Object& object, Property property, float value)
{
    // Copies the vector with one axis replaced. The axis is the distance from the group's first
    // property, so Z gives 2, and the enum must keep the axes of a group together and in order.
    const auto with = [&](auto whole, Property firstAxis) {
        whole[int(property) - int(firstAxis)] = value;
        return whole;
    };
    switch (property) {
    case Property::X:
    case Property::Y:
    case Property::Z: return object.SetLocalPosition(with(object.LocalPosition(), Property::X));
    case Property::AnchoredX:
    case Property::AnchoredY:
        return RectOf(&object)->SetAnchoredPosition(with(RectOf(&object)->AnchoredPosition(), Property::AnchoredX));
    case Property::Scale: return object.SetLocalScale(value);
    case Property::ScaleX:
    case Property::ScaleY:
    case Property::ScaleZ: return object.SetLocalScale(with(object.LocalScale(), Property::ScaleX));
    case Property::Alpha: return SetOpacity(object, value);
    case Property::Fill: return object.GetComponent<Image>()->SetFillAmount(value);
    case Property::Active: return object.SetActive(value > 0.5f);
    default: return;
    }
}

bool IsAngle(const AnimationTrack& track)
{
    return track.property >= Property::Pitch && track.property <= Property::Roll;
}

void Show(const AnimationClip& clip, float time)
{
    for (const AnimationTrack& track : clip.tracks) {
        if (!track.target)
            continue;
        if (!IsAngle(track)) {
            Apply(*track.target, track.property, track.keys.Evaluate(time));
            continue;
        }
        // Angles cannot be read back past a pitch of 90 degrees, so an object's are set together; one without a track
        // is 0.
        Vec3 angles;
        for (const AnimationTrack& other : clip.tracks)
            if (IsAngle(other) && other.target == track.target)
                angles[int(other.property) - int(Property::Pitch)] = other.keys.Evaluate(time);
        track.target->SetLocalEulerAngles(angles);
    }
}

} // namespace

void Animator::OnEnable()
{
    // An animator switched off and on between two passes is still listed, and a second entry would
    // advance it twice a frame.
    if (!Lists::Contains(animators, this))
        animators.push_back(this);
    const auto entry =
        std::ranges::find_if(clips, [](const auto& clip) { return clip.trigger.empty() && clip.when.empty(); });
    Start(entry == clips.end() ? -1 : int(entry - clips.begin()));
}

void Animator::Play(std::string name)
{
    const auto clip = std::ranges::find(clips, name, &AnimationClip::name);
    if (clip == clips.end())
        Log::Error("{} has no animation clip {}", GetObject()->Path(), name);
    else
        Start(int(clip - clips.begin()));
}

void Animator::SetTrigger(std::string name)
{
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].trigger == name && (clips[i].when.empty() || Holds(clips[i].when)))
            return Start(int(i));
}

// An unseen parameter counts as 0, so setting it to 0 first starts nothing. The "=" in the search
// keeps "Level" from matching "LevelUp=1".
void Animator::SetInteger(const std::string& name, int value)
{
    if (std::exchange(parameters[name], value) == value)
        return;
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].trigger.empty() && clips[i].when.starts_with(name + "=") && Holds(clips[i].when))
            return Start(int(i));
}

bool Animator::Holds(const std::string& condition) const
{
    const auto parts = Text::Split(condition, '=');
    const auto parameter = parameters.find(parts.front());
    return Text::ParseInt(parts.back()) == (parameter == parameters.end() ? 0 : parameter->second);
}

void Animator::Start(int clip)
{
    current = clip;
    time = 0;
    nextEvent = 0;
    ++take;
    if (IsPlaying() && IsActiveAndEnabled())
        Show(clips[size_t(clip)], 0);
}

void Animator::Advance(float seconds)
{
    const AnimationClip& clip = clips[size_t(current)];
    const float length = LengthOf(clip);
    const int thisTake = take;
    time += seconds;
    Show(clip, std::min(time, length));
    while (nextEvent < clip.events.size() && clip.events[nextEvent].time <= time) {
        // The index moves on before the call, because a call may start a clip and reset it.
        // Comparing `take` also catches a restart of the same clip.
        clip.events[nextEvent++].calls.Invoke();
        if (take != thisTake || !IsActiveAndEnabled())
            return;
    }
    if (time < length)
        return;
    if (clip.loop) {
        // The overshoot carries into the next round: a loop of 1 second that reaches 1.05 goes on
        // from 0.05.
        time -= length;
        nextEvent = 0;
    } else if (clip.next.empty()) {
        current = -1;
    } else {
        Play(clip.next);
    }
}

void Animator::AdvanceAll()
{
    // Events may enable further animators and grow the list, so this goes by index and holds its
    // own reference.
    for (size_t i = 0; i < animators.size(); ++i)
        if (const Ref<Animator> animator = animators[i];
            animator && animator->IsActiveAndEnabled() && animator->IsPlaying())
            Guarded("animation", [&] {
                animator->Advance((animator->unscaled ? Time::RealDelta() : Time::Delta()) * animator->speed);
            });
    std::erase_if(animators,
                  [](const Ref<Animator>& animator) { return !animator || !animator->IsActiveAndEnabled(); });
}
