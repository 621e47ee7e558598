#include "tutorial/hand/TutorialHand.h"

#include "engine/tween/Tween.h"

REFLECT(TutorialHand, FIELDS(hand), OPTIONAL(tapDepth, tapTime))

void TutorialHand::OnEnable()
{
    Tween::KillOn(hand);
    const Vec3 rest = hand->LocalPosition();
    Tween::Sequence(this)
        .Append(Tween::LocalMove(hand, rest - Vec3{0, tapDepth, 0}, tapTime).SetEase(Ease::InOutSine))
        .Join(Tween::Scale(hand, 0.9f, tapTime))
        .Append(Tween::LocalMove(hand, rest, tapTime).SetEase(Ease::InOutSine))
        .Join(Tween::Scale(hand, 1.0f, tapTime))
        .SetLoops(Tween::Forever);
}
