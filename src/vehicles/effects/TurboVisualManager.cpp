/*
 * Starts and stops a car's two turbo sounds and tints its two flames; for the player's car it also
 * shakes and widens the camera, fires a haptic and raises a reaction. StartTurboSound and
 * CloseTurboSound form a pair: the wide view holds until the close, while the tint stays until the
 * next start overwrites it.
 */
#include "vehicles/effects/TurboVisualManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "race_ui/reactions/GameplayReactionManager.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/camera/CameraShaker.h"
#include "vehicles/sound/HapticsManager.h"

REFLECT(TurboVisualManager, FIELDS(turboLoop, turboStart, turboParticle, turboFlameParticle, TurboDefaultColor,
                                   TurboPerfectColor, IsPlayerCar))

namespace {

constexpr float KickAmount = 0.2f;
constexpr float KickSeconds = 0.25f;

/// A flame is one system for each pipe, beneath the one that stands for it.
void Tint(const ParticleSystem& flame, Color color)
{
    // Hidden pipes are included because the flame may still be switched off when the sound starts,
    // and a skipped pipe would keep its old colour.
    for (const Ref<ParticleSystem>& pipe : flame.GetComponentsInChildren<ParticleSystem>(Hidden::Include))
        pipe->startColor = color;
}

} // namespace

void TurboVisualManager::StartTurboSound(bool isPerfect)
{
    if (IsPlayerCar) {
        CameraShaker::ShakeIfAny(KickAmount, KickSeconds);
        HapticsManager::TriggerHaptics(HapticsManager::LaunchEffect);
        CameraController::WidenView(true);
        GameplayReactionManager::React(GameplayReactionManager::ReactionType::TurboUsed);
    }
    // The inner flame may lie beneath the outer one, so it comes second.
    Tint(*turboParticle, isPerfect ? TurboPerfectColor : TurboDefaultColor);
    Tint(*turboFlameParticle, isPerfect ? TurboDefaultColor : TurboPerfectColor);
    turboLoop->Play();
    turboStart->Play();
}

void TurboVisualManager::CloseTurboSound()
{
    if (IsPlayerCar)
        CameraController::WidenView(false);
    turboLoop->Stop();
    turboStart->Stop();
}
