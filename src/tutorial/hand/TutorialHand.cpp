/*
 * Drives a pointing hand with looped tweens and, in swipe mode, counts sideways swipes by watching
 * the pointer each frame. Enabling settles the two end points first, and whether both are there
 * decides between a stroke and a tap. A counted swipe hides the picture and starts a rest, during
 * which the tutorialEnabled flag keeps further swipes out of the count. Tweens and rest run on
 * real time, so the hand goes on while the game stands still.
 */
#include "tutorial/hand/TutorialHand.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/PostEffect.h"
#include "engine/tween/Tween.h"

REFLECT(TutorialHand, FIELDS(handImage),
        OPTIONAL(rightBack, rightNext, leftBack, leftNext, target, infoText, next, back, scaleNext, scaleBack, left,
                 swipeTutorial, swipeDistance, tapDepth, tapTime))

void TutorialHand::OnEnable()
{
    // This must come before Animate, which reads next and back. With neither side chosen, the two
    // keep the values set in the scene.
    if (left)
        SetTargetGoLeft();
    else if (rightNext && rightBack)
        SetTargetGoRight();
    Animate();
}

void TutorialHand::Animate()
{
    Tween::KillOn(handImage);
    if (next && back) {
        handImage->SetPosition(back->Position());
        handImage->SetLocalScale(scaleBack);
        // With the default tapTime of 0.45 a stroke takes 0.9 seconds and the pause after it 0.45,
        // so a round lasts 1.35 seconds.
        Tween::Sequence(this)
            .Append(Tween::Move(handImage, next->Position(), tapTime * 2).SetEase(Ease::InOutSine))
            .Join(Tween::Scale(handImage, scaleNext, tapTime * 2))
            .AppendInterval(tapTime)
            .SetLoops(Tween::Forever)
            .SetUnscaled();
        return;
    }
    // The dip is measured from where the picture stands now, and each round comes back to that
    // place.
    const Vec3 rest = handImage->LocalPosition();
    Tween::Sequence(this)
        .Append(Tween::LocalMove(handImage, rest - Vec3{0, tapDepth, 0}, tapTime).SetEase(Ease::InOutSine))
        .Join(Tween::Scale(handImage, 0.9f, tapTime))
        .Append(Tween::LocalMove(handImage, rest, tapTime).SetEase(Ease::InOutSine))
        .Join(Tween::Scale(handImage, 1.0f, tapTime))
        .SetLoops(Tween::Forever)
        .SetUnscaled();
}

void TutorialHand::OnDisable()
{
    if (const Ref<Object> blocker = GetObject()->Find("Blocker"))
        blocker->SetActive(false);
}

void TutorialHand::OnFrame()
{
    if (!swipeTutorial)
        return;
    if (Input::PointerPressed()) {
        startPosX = Input::PointerPosition().x;
    } else if (Input::PointerReleased()) {
        endPosX = Input::PointerPosition().x;
        // Either direction counts: from x 300 to 240 is 60 pixels, more than the default 50, while
        // exactly 50 is too short.
        if (std::abs(endPosX - startPosX) > swipeDistance && endPosX != startPosX && !tutorialEnabled) {
            tutorialEnabled = true;
            CheckSwipeCount();
        }
    }
}

void TutorialHand::ShowHand(bool shown)
{
    handImage->SetActive(shown);
    if (infoText)
        infoText->SetActive(shown);
}

void TutorialHand::CheckSwipeCount()
{
    ++swipeCount;
    ShowHand(false);
    // The last swipe destroys the whole object and starts no rest.
    if (swipeCount >= SwipesToLearn) {
        Destroy(GetObject());
        return;
    }
    StartRoutine(Timer());
}

Routine TutorialHand::Timer()
{
    // Real seconds, so that the rest also ends while the time scale is 0.
    co_await RealSeconds(RestSeconds);
    tutorialEnabled = false;
    ShowHand(true);
}

void TutorialHand::SetTargetGoLeft()
{
    handImage->SetLocalEulerAngles({0, 0, LeftAngle});
    next = leftNext;
    back = leftBack;
}

void TutorialHand::SetTargetGoRight()
{
    handImage->SetLocalEulerAngles({0, 0, 0});
    next = rightNext;
    back = rightBack;
}

void TutorialHand::RevertPostEffect()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !camera->GetComponent<PostEffect>())
        return;
    // A copy, so that the shared profile of the scene's look stays as it was authored.
    auto profile = Environment::postProfile ? std::make_shared<PostProfile>(*Environment::postProfile)
                                            : std::make_shared<PostProfile>();
    profile->saturation = DimmedSaturation;
    Environment::postProfile = profile;
}
