/*
 * Builds the tweens that move, turn and scale an object. A Channel names the property, and Whole
 * or OneAxis hands its getter and setter to TweenState::Launch. Turns, jumps, punches and shakes
 * go through Whole with a path function, which computes the value from the start, the end and the
 * eased progress. Punch and Shake merely list offsets from the start; Swing plays such a list and
 * brings the object back to where it was.
 */
#include "engine/base/Random.h"
#include "engine/tween/TweenState.h"

namespace {

/// One of an object's three-number properties.
struct Channel {
    // Must belong to the same property as the setter, since the start value is read through one
    // and written back through the other.
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
    Tween::Look look;
};

constexpr Channel WorldPosition{&Object::Position, &Object::SetPosition, Tween::Look::Place};
constexpr Channel LocalPosition{&Object::LocalPosition, &Object::SetLocalPosition, Tween::Look::Place};
constexpr Channel LocalScale{&Object::LocalScale, &Object::SetLocalScale, Tween::Look::Shape};
constexpr Channel WorldAngles{&Object::EulerAngles, &Object::SetEulerAngles, Tween::Look::Shape};
constexpr Channel LocalAngles{&Object::LocalEulerAngles, &Object::SetLocalEulerAngles, Tween::Look::Shape};

Tween Whole(Posed target, Channel channel, Vec3 to, float duration, TweenState::Path path = {})
{
    // The closures hold a plain pointer. TweenState checks that its target is still there before
    // it calls them, so the object must also be the target given to Launch.
    Object* object = target.object.Get();
    return TweenState::Launch(
        object, duration, {to, 0},
        [=] {
            return Vec4{(object->*channel.get)(), 0};
        },
        [=](Vec4 value) { (object->*channel.set)(value); }, std::move(path), channel.look);
}

Tween OneAxis(Posed target, Channel channel, int axis, float to, float duration)
{
    Object* object = target.object.Get();
    return TweenState::Launch(
        object, duration, Vec4{to}, [=] { return Vec4{(object->*channel.get)()[axis]}; },
        [=](Vec4 value) {
            // The other two axes are read at each step and written back unchanged, so MoveX and
            // MoveY can run on one object together.
            Vec3 whole = (object->*channel.get)();
            whole[axis] = value.x;
            (object->*channel.set)(whole);
        },
        {}, channel.look);
}

Vec4 ShortestTurn(Vec4 from, Vec4 to, float progress)
{
    // Each axis goes its own short way round. From 350 to 10 the difference is 20, so halfway
    // gives 360, where a straight line would pass through 180.
    for (int axis = 0; axis < 3; ++axis)
        from[axis] += Math::DeltaAngle(from[axis], to[axis]) * progress;
    return from;
}

Vec4 AddedTurn(Vec4 from, Vec4 by, float progress)
{
    // The angles are scaled before they become a rotation, so a large turn is carried out in full
    // over the run. Multiplying on the right turns the object about its own axes as they stood at
    // the start.
    return {Math::EulerAngles(Math::Euler(from) * Math::Euler(by * progress)), 0};
}

Tween Rotation(Posed target, Channel channel, Vec3 degrees, float duration, Turn turn)
{
    // Other turns get no path and so run straight through the numbers: from 0 to -360 is a full
    // spin, though both ends look alike.
    const auto path = turn == Turn::Shortest ? &ShortestTurn : turn == Turn::Add ? &AddedTurn : nullptr;
    return Whole(target, channel, degrees, duration, path);
}

Tween Arcs(Posed target, Channel channel, Vec3 to, float height, int jumps, float duration)
{
    return Whole(target, channel, to, duration,
                 [=](Vec4 from, Vec4 end, float progress) {
                     // Where the current jump stands, from 0 to 1: with two jumps, a progress of
                     // 0.25 gives 0.5, the top of the first. At least one jump is made, and from
                     // progress 1 on the arc is 0, so the move ends exactly on its target.
                     const float arc = progress < 1 ? Math::Repeat(progress * float(std::max(jumps, 1)), 1) : 0;
                     // The factor 4 makes the peak equal to the height, as arc * (1 - arc) is 0.25
                     // at the middle. The arc is added to y on top of the straight way, so both
                     // ends may differ in height.
                     return from + (end - from) * progress + Vec4{0, 4 * height * arc * (1 - arc), 0, 0};
                 })
        .SetEase(Ease::Linear);
}

/// Visits the offsets in turn, starting and ending at none.
Tween Swing(Posed target, Channel channel, std::vector<Vec3> offsets, float duration)
{
    // With a zero at each end the list has at least two entries, which the subtraction of 2 below
    // relies on.
    offsets.insert(offsets.begin(), Vec3{});
    offsets.emplace_back();
    // The end value is left at zero because the path ignores it and adds its offsets to the start.
    return Whole(target, channel, {}, duration,
                 [offsets](Vec4 from, Vec4, float progress) {
                     const float place = Math::Clamp01(progress) * float(offsets.size() - 1);
                     // At progress 1 the place is the last index, which has no leg after it; the
                     // limit keeps it at the end of the last leg. With three offsets that is place
                     // 2, leg 1, fraction 1.
                     const size_t leg = std::min(size_t(place), offsets.size() - 2);
                     return from +
                            Vec4{Math::Lerp(offsets[leg], offsets[leg + 1], Eased(Ease::OutQuad, place - float(leg))),
                                 0};
                 })
        .SetEase(Ease::Linear);
}

int SwingCount(int vibrato, float duration)
{
    // Vibrato counts legs per second. A vibrato of 10 over 0.5 seconds gives 4 swings, which make
    // 5 legs with the return to rest. Short runs still get one swing.
    return std::max(int(float(vibrato) * duration) - 1, 1);
}

Tween Punch(Posed target, Channel channel, Vec3 punch, float duration, int vibrato, float elasticity)
{
    std::vector<Vec3> offsets;
    // Swings alternate sides and shrink evenly. Four swings with an elasticity of 1 give 1, -0.75,
    // 0.5 and -0.25 times the punch; with an elasticity of 0 the object does not pass beyond its
    // start on the far side.
    for (int i = 0, count = SwingCount(vibrato, duration); i < count; ++i)
        offsets.push_back(punch * (1 - float(i) / float(count)) * (i % 2 == 0 ? 1 : -elasticity));
    return Swing(target, channel, std::move(offsets), duration);
}

// Seeded by the frame number, so shakes begun in the same frame draw the same series of
// directions.
Tween Shake(Posed target, Channel channel, Vec3 strength, float duration, int vibrato)
{
    // Not the shared stream for looks, which runs differently when nothing is drawn: a shake may move what play reads.
    RandomStream random{std::uint64_t(Time::FrameCount())};
    std::vector<Vec3> offsets;
    // Strength is applied per axis, so an axis with zero strength stays still. Normalizing leaves
    // the fading factor alone to set how far each swing reaches.
    for (int i = 0, count = SwingCount(vibrato, duration); i < count; ++i)
        offsets.push_back(strength * Math::Normalized(random.InsideUnitSphere()) * (1 - float(i) / float(count)));
    return Swing(target, channel, std::move(offsets), duration);
}

} // namespace

Tween Tween::Move(Posed target, Vec3 to, float duration)
{
    return Whole(target, WorldPosition, to, duration);
}
Tween Tween::MoveX(Posed target, float to, float duration)
{
    return OneAxis(target, WorldPosition, 0, to, duration);
}
Tween Tween::MoveY(Posed target, float to, float duration)
{
    return OneAxis(target, WorldPosition, 1, to, duration);
}
Tween Tween::MoveZ(Posed target, float to, float duration)
{
    return OneAxis(target, WorldPosition, 2, to, duration);
}
Tween Tween::LocalMove(Posed target, Vec3 to, float duration)
{
    return Whole(target, LocalPosition, to, duration);
}
Tween Tween::LocalMoveX(Posed target, float to, float duration)
{
    return OneAxis(target, LocalPosition, 0, to, duration);
}
Tween Tween::LocalMoveY(Posed target, float to, float duration)
{
    return OneAxis(target, LocalPosition, 1, to, duration);
}
Tween Tween::LocalMoveZ(Posed target, float to, float duration)
{
    return OneAxis(target, LocalPosition, 2, to, duration);
}
Tween Tween::Scale(Posed target, Vec3 to, float duration)
{
    return Whole(target, LocalScale, to, duration);
}
Tween Tween::ScaleX(Posed target, float to, float duration)
{
    return OneAxis(target, LocalScale, 0, to, duration);
}
Tween Tween::ScaleY(Posed target, float to, float duration)
{
    return OneAxis(target, LocalScale, 1, to, duration);
}
Tween Tween::Rotate(Posed target, Vec3 degrees, float duration, Turn turn)
{
    return Rotation(target, WorldAngles, degrees, duration, turn);
}
Tween Tween::LocalRotate(Posed target, Vec3 degrees, float duration, Turn turn)
{
    // A relative turn has its start added to the degrees by TakeStartValue, before a path sees
    // them.
    return Rotation(target, LocalAngles, degrees, duration, turn);
}
Tween Tween::Jump(Posed target, Vec3 to, float height, int jumps, float duration)
{
    return Arcs(target, WorldPosition, to, height, jumps, duration);
}
Tween Tween::LocalJump(Posed target, Vec3 to, float height, int jumps, float duration)
{
    return Arcs(target, LocalPosition, to, height, jumps, duration);
}
Tween Tween::PunchScale(Posed target, Vec3 punch, float duration, int vibrato, float elasticity)
{
    return Punch(target, LocalScale, punch, duration, vibrato, elasticity);
}
Tween Tween::PunchScale(Posed target, float punch, float duration, int vibrato, float elasticity)
{
    return PunchScale(target, Vec3{punch}, duration, vibrato, elasticity);
}
Tween Tween::PunchPosition(Posed target, Vec3 punch, float duration, int vibrato, float elasticity)
{
    return Punch(target, LocalPosition, punch, duration, vibrato, elasticity);
}
Tween Tween::PunchRotation(Posed target, Vec3 punch, float duration, int vibrato, float elasticity)
{
    // The offsets are added to the three angles as numbers, not combined as rotations.
    return Punch(target, LocalAngles, punch, duration, vibrato, elasticity);
}
Tween Tween::ShakeScale(Posed target, Vec3 strength, float duration, int vibrato)
{
    // Strength is added to the scale, not multiplied: 0.1 on a scale of 2 stays between 1.9 and
    // 2.1.
    return Shake(target, LocalScale, strength, duration, vibrato);
}
Tween Tween::ShakePosition(Posed target, Vec3 strength, float duration, int vibrato)
{
    return Shake(target, LocalPosition, strength, duration, vibrato);
}
Tween Tween::ShakeRotation(Posed target, Vec3 strength, float duration, int vibrato)
{
    return Shake(target, LocalAngles, strength, duration, vibrato);
}
