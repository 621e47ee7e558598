#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

class AudioSource;
class Camera;
class CanvasGroup;
class Graphic;
class Image;
class Label;
class Slider;
struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };
enum class Turn {
    /// The short way round on each axis.
    Shortest,
    /// By the full difference of the angles, also beyond 360 degrees.
    Beyond360,
    /// By the given angles, about the object's own axes.
    Add
};

/// An object, given as itself or as one of its components.
struct Posed {
    Posed(Object* object) : object(object) {}
    Posed(Ref<Object> object) : object(std::move(object)) {}
    Posed(const Component* component) : object(component ? component->GetObject() : nullptr) {}
    template <std::derived_from<Component> T>
    Posed(const Ref<T>& component) : Posed(component.Get())
    {}

    Ref<Object> object;
};

/// A handle on a value that is changing over time. It begins in the animation phase of the frame in which it was made,
/// takes its start value when its delay ends, goes on while its target is hidden, and ends silently with its target. An
/// empty target, and a handle whose tween has ended, are harmless.
///
///     Tween::Scale(panel, 1, 0.3f).SetEase(Ease::OutBack).OnComplete(this, [this] { Open(); });
///     co_await Tween::Fade(veil, 0, 0.5f);
class Tween {
public:
    static constexpr int Forever = -1;
    using Target = Ref<const Trackable>;
    /// What a tween changes in the way its target is seen.
    enum class Look {
        Unchanged,
        /// Where it is.
        Place,
        /// Its scale, turn or size.
        Shape,
        Opacity
    };

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    // The target of these is the object.
    static Tween Move(Posed target, Vec3 to, float duration);
    static Tween MoveX(Posed target, float to, float duration);
    static Tween MoveY(Posed target, float to, float duration);
    static Tween MoveZ(Posed target, float to, float duration);
    static Tween LocalMove(Posed target, Vec3 to, float duration);
    static Tween LocalMoveX(Posed target, float to, float duration);
    static Tween LocalMoveY(Posed target, float to, float duration);
    static Tween LocalMoveZ(Posed target, float to, float duration);
    static Tween AnchoredMove(Posed target, Vec2 to, float duration);
    static Tween AnchoredMoveX(Posed target, float to, float duration);
    static Tween AnchoredMoveY(Posed target, float to, float duration);
    static Tween SizeDelta(Posed target, Vec2 to, float duration);
    static Tween Scale(Posed target, Vec3 to, float duration);
    static Tween Scale(Posed target, float to, float duration) { return Scale(target, Vec3{to}, duration); }
    static Tween ScaleX(Posed target, float to, float duration);
    static Tween ScaleY(Posed target, float to, float duration);
    static Tween Rotate(Posed target, Vec3 degrees, float duration, Turn turn = Turn::Shortest);
    static Tween LocalRotate(Posed target, Vec3 degrees, float duration, Turn turn = Turn::Shortest);
    /// To a world position in `jumps` arcs of that height.
    static Tween Jump(Posed target, Vec3 to, float height, int jumps, float duration);
    static Tween LocalJump(Posed target, Vec3 to, float height, int jumps, float duration);

    // A punch swings out and dies away; a shake trembles at random. `vibrato` is swings a second and `elasticity` how
    // far a punch swings back past its start. Both end where they began.
    static Tween PunchScale(Posed target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Posed target, float punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(Posed target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Posed target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween ShakeScale(Posed target, Vec3 strength, float duration, int vibrato = 10);
    static Tween ShakePosition(Posed target, Vec3 strength, float duration, int vibrato = 10);
    static Tween ShakeRotation(Posed target, Vec3 strength, float duration, int vibrato = 10);

    // The target of these is the component.
    static Tween Tint(Ref<Graphic> target, Color to, float duration);
    static Tween Fade(Ref<Graphic> target, float to, float duration);
    static Tween Fade(Ref<CanvasGroup> target, float to, float duration);
    static Tween Fill(Ref<Image> target, float to, float duration);
    static Tween SliderValue(Ref<Slider> target, float to, float duration);
    static Tween FieldOfView(Ref<Camera> target, float to, float duration);
    static Tween Volume(Ref<AudioSource> target, float to, float duration);
    static Tween Pitch(Ref<AudioSource> target, float to, float duration);
    /// Shows whole numbers.
    static Tween Counter(Ref<Label> target, int from, int to, float duration);
    /// Writes the text letter by letter; a rich-text tag appears whole.
    static Tween TypeText(Ref<Label> target, std::string text, float duration);

    // The target of these is the owner.
    static Tween Float(Target owner, float from, float to, float duration, std::function<void(float)> set);
    static Tween Float(Target owner, std::function<float()> get, float to, float duration,
                       std::function<void(float)> set);
    /// In game time, unless it is made unscaled.
    static Tween DelayedCall(Target owner, float delay, Action action);
    /// Empty at first; its ease is linear.
    static Tween Sequence(Target owner);

    /// Out-quad unless set.
    Tween SetEase(Ease ease, int flashLegs = 1) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, or Forever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUnscaled(bool unscaled = true) const;
    Tween SetId(std::string id) const;
    /// The given value is an offset from the start value.
    Tween SetRelative() const;
    /// Jumps to the given value now and runs back to the present one. Call it after SetRelative.
    Tween From() const;

    // A callback replaces the earlier one of its kind, and is dropped when its owner has gone.
    Tween OnStart(Target owner, Action action) const;
    Tween OnComplete(Target owner, Action action) const;

    // For a sequence, before it starts. A tween that joins one is run, killed and completed by it alone.
    Tween Append(const Tween& tween) const;
    /// Starts together with the last one appended.
    Tween Join(const Tween& tween) const;
    Tween Insert(float time, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    /// Stops it where it is, without its completion callback.
    void Kill() const;
    /// Jumps to its end and runs its completion callback. An endless one is left alone.
    void Complete() const;
    Wait operator co_await() const;

    /// Whether a tween with an end is changing the look of an object in a way that `accept` takes, on the object itself
    /// or on one of its components; also while it waits out its delay. An endless tween is what a screen does at rest,
    /// and does not count.
    static bool IsChanging(const std::function<bool(const Object&, Look)>& accept);

    static void Kill(Target target);
    static void Complete(Target target);
    /// Kills the tweens of the object and of its components.
    static void KillOn(Posed target);
    static void KillId(std::string_view id);

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state;
};
