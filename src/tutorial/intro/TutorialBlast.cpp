/*
 * Deals out one hit in a fixed order: push, voice line, particles, camera shake. Each effect
 * depends only on its own part being there, so a car without a body or a scene without a voice
 * still gets the rest.
 */
#include "tutorial/intro/TutorialBlast.h"

#include "core/util/ParticleExtensions.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "tutorial/intro/TutorialCamera.h"
#include "tutorial/intro/TutorialTimelineController.h"
#include "tutorial/intro/TutorialVoiceOver.h"

void TutorialBlast::Hit(Object& target, const Ref<ParticleSystem>& explosion, int voiceClip)
{
    if (const Ref<Rigidbody> body = target.GetComponent<Rigidbody>())
        body->AddExplosionForce(Impulse, target.Position() + target.Forward() * AheadOfCar, Radius, Lift,
                                ForceMode::Impulse);
    if (voiceClip >= 0)
        if (const Ref<TutorialVoiceOver> voice = TutorialVoiceOver::Instance()) {
            // Overwrites a line that is still waiting; with a delay of 0 the voice's next frame
            // can start this one.
            voice->_CurrentIndex = voiceClip;
            voice->_PlayDelay = 0;
            voice->_IsPlaying = true;
        }
    if (explosion)
        ParticleExtensions::PlayClean(explosion, EffectLife, true);
    if (const Ref<TutorialTimelineController> timeline = TutorialTimelineController::Instance())
        if (timeline->tutorialCamera)
            timeline->tutorialCamera->SetCameraShake(CameraShake, CameraShakeTime);
}
