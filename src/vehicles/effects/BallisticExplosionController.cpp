/*
 * Plays the explosion of a car as one timed routine: blast and camera shake, a short fuse, then
 * the burnt texture, flying parts and the thrown body. The texture goes onto a material that is
 * held by reference, so the original is noted at the start and put back when the component is
 * disabled.
 */
#include "vehicles/effects/BallisticExplosionController.h"

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "tutorial/intro/TutorialCamera.h"
#include "tutorial/intro/TutorialTimelineController.h"

REFLECT(BallisticExplosionController,
        FIELDS(endPoint, jumpPower, carParts, explosion, fireParticle, relicTex, relicMat, animator))

namespace {

constexpr char MainTexture[] = "_MainTex";
constexpr float ShakeAmount = 0.4f;
constexpr float ShakeSeconds = 0.1f;
constexpr float FuseSeconds = 0.05f;
constexpr float PartForce = 1500;
constexpr float PartRadius = 35;
constexpr float PartLift = 1.3f;
constexpr float PartSeconds = 0.5f;
constexpr float JumpSeconds = 1.5f;
constexpr float TurnSeconds = 0.5f;

} // namespace

void BallisticExplosionController::OnStart()
{
    defaultTex = relicMat->GetTexture(MainTexture);
}

void BallisticExplosionController::OnDisable()
{
    // Being an optional, defaultTex tells a material that had no texture from one that was not
    // read yet; in the second case nothing is restored.
    if (defaultTex)
        relicMat->SetTexture(MainTexture, *defaultTex);
}

void BallisticExplosionController::OnFrame()
{
    if (Input::DebugKeyPressed(Key::A))
        StartRoutine(BallisticExplosion());
}

Routine BallisticExplosionController::BallisticExplosion()
{
    explosion->SetActive(true);
    // Detached, so that the blast stays behind when the body is thrown.
    explosion->SetParent(nullptr);
    // It belongs to the first race's scene, whose own camera shakes.
    if (const Ref<TutorialTimelineController> timeline = TutorialTimelineController::Instance())
        if (timeline->tutorialCamera)
            timeline->tutorialCamera->SetCameraShake(ShakeAmount, ShakeSeconds);
    co_await Seconds(FuseSeconds);

    relicMat->SetTexture(MainTexture, relicTex);
    for (const Ref<Rigidbody>& part : carParts) {
        // A kinematic body ignores forces, and a part still attached would be carried along by the
        // body, so both are undone before the push.
        part->SetKinematic(false);
        part->GetObject()->SetParent(nullptr);
        part->AddExplosionForce(PartForce, Position(), PartRadius, PartLift);
    }
    // The jump and the turn run side by side while the routine goes on: the turn takes 0.5 seconds
    // and the jump 1.5, so the parts vanish while the body is still in the air.
    Tween::Jump(this, endPoint->Position(), jumpPower, 1, JumpSeconds).SetEase(Ease::Linear);
    Tween::Rotate(this, endPoint->EulerAngles(), TurnSeconds, Turn::Beyond360).SetEase(Ease::Linear);
    fireParticle->SetActive(true);
    animator->SetEnabled(true);
    co_await Seconds(PartSeconds);

    for (const Ref<Rigidbody>& part : carParts)
        part->SetActive(false);
}
