/*
 * Turns booster events into what the player sees, hears and feels: emojis, markers, camera shakes,
 * the missile warning and replayed effects. It keeps no state; calls that need a HUD, a mirror or
 * a panel look it up and do nothing when it is absent. Who drives the car matters: emojis and
 * markers are for opponents' cars, while ShakeCamera answers to the player's.
 */
#include "abilities/controller/BoosterFeedback.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "race_ui/league/RaceRatingOfPlayersUI.h"
#include "race_ui/plates/CarHudManager.h"
#include "race_ui/reactions/GameplayReactionManager.h"
#include "vehicles/camera/CameraShaker.h"
#include "vehicles/camera/RearMirrorController.h"
#include "vehicles/effects/FXController.h"
#include "vehicles/health/CarHealthHud.h"
#include "vehicles/physics/CarController.h"
#include "vehicles/sound/HapticsManager.h"

namespace {

// Null for no car and for the player's own, so callers may pass either.
Ref<CarHealthHud> MarkerHolder(const Ref<CarController>& car)
{
    return car && !car->IsDrivenByPlayer() ? car->CarHealthHud : nullptr;
}

} // namespace

void BoosterFeedback::ShowEmoji(const Ref<CarController>& car, int outOf, std::initializer_list<EmojiShare> shares)
{
    if (car->IsDrivenByPlayer() || !CarHudManager::Instance())
        return;
    // Shares are taken off the draw in turn: against shares of 3 and 2, a draw of 4 goes to 1 and
    // then -1, which shows the second, while a draw of 5 ends at 0 and shows nothing.
    int draw = Random::Looks().Range(0, outOf);
    for (const EmojiShare& share : shares) {
        draw -= share.chances;
        if (draw < 0) {
            CarHudManager::HandleEmoji(car, share.emoji);
            return;
        }
    }
}

void BoosterFeedback::Gloat(const Ref<CarController>& attacker, int outOf)
{
    // The shares add up to 6, so a larger outOf leaves room for no emoji.
    ShowEmoji(attacker, outOf, {{EmojiType::Laugh, 3}, {EmojiType::Blinking, 2}, {EmojiType::Sunglass, 1}});
}

void BoosterFeedback::Grumble(const Ref<CarController>& victim)
{
    ShowEmoji(victim, 7, {{EmojiType::Annoyed, 3}, {EmojiType::Cry, 2}});
}

void BoosterFeedback::ShakeCamera(const Ref<CarController>& car, float seconds)
{
    if (CameraShaker::instance && car->IsDrivenByPlayer())
        CameraShaker::instance->ShakeAgain(seconds);
}

void BoosterFeedback::PlayRandomSticker()
{
    GameplayReactionManager::React(GameplayReactionManager::ReactionType::Random);
}

void BoosterFeedback::CheerTrap()
{
    PlayRandomSticker();
    HapticsManager::TriggerHaptics(HapticsManager::SmallCollisionEffect);
}

// Takes no car, so whether the player should see it is the caller's decision; the reaction and the
// shake follow even when the particle is missing.
void BoosterFeedback::ShowRamExplosion(Vec3 position, bool fullSize)
{
    // Ahead of the victim, or the camera would be past it at once.
    constexpr Vec3 Offset{0, 3, 10};
    constexpr float SmallScale = 0.6f;
    constexpr float ShakeAmount = 0.8f;
    constexpr float ShakeSeconds = 0.25f;
    if (const Ref<FXController> effects = FXController::Existing(); effects && effects->CarExplosionParticle) {
        Object& explosion = *effects->CarExplosionParticle->GetObject();
        // The offset runs along the world's axes, not the car's.
        explosion.SetPosition(position + Offset);
        explosion.SetLocalScale(fullSize ? 1 : SmallScale);
        explosion.SetActive(true);
        effects->CarExplosionParticle->Play();
        effects->CarExplosionSource->Play();
    }
    if (const Ref<GameplayReactionManager> reactions = GameplayReactionManager::Instance())
        reactions->CheckTrafficExplosionReaction();
    CameraShaker::ShakeIfAny(ShakeAmount, ShakeSeconds);
}

void BoosterFeedback::ShowTargetMarker(const Ref<CarController>& car)
{
    if (const Ref<CarHealthHud> hud = MarkerHolder(car))
        hud->ActivateTargetIndicator();
}

void BoosterFeedback::ShowTargetMarker(const Ref<CarController>& car, float seconds)
{
    if (const Ref<CarHealthHud> hud = MarkerHolder(car))
        hud->ActivateTargetIndicator(seconds);
}

void BoosterFeedback::HideTargetMarker(const Ref<CarController>& car)
{
    if (const Ref<CarHealthHud> hud = MarkerHolder(car); hud && hud->TargetIndicator)
        hud->TargetIndicator->SetActive(false);
}

void BoosterFeedback::StartMissileWarning(Ref<Component> rocket)
{
    if (const Ref<RearMirrorController> mirror = RearMirrorController::Instance())
        mirror->PlayerMissileWarningActivate(rocket);
}

void BoosterFeedback::StopMissileWarning()
{
    if (const Ref<RearMirrorController> mirror = RearMirrorController::Instance())
        mirror->PlayerMissileWarningDeActivate();
}

void BoosterFeedback::HighlightInStandings(const Ref<CarController>& car)
{
    // A car without a row leaves the standings as they are.
    if (const Ref<RaceRatingOfPlayersUI> standings = Scenes::Find<RaceRatingOfPlayersUI>())
        if (const auto row = standings->RowOfCar(car))
            standings->OnClickedPlayerRatingText(row);
}

void BoosterFeedback::HidePerfectSticker()
{
    // Looks among hidden objects too, so the sticker goes even while the panel is closed.
    if (const auto panel = Scenes::Find<PlayerCarAbilityViewController>(Hidden::Include))
        panel->HidePerfectState();
}

void BoosterFeedback::Replay(const Ref<Object>& effect)
{
    // Switching off first restarts an effect that is still showing; switching on alone would
    // change nothing.
    effect->SetActive(false);
    effect->SetActive(true);
}

void BoosterFeedback::ReplayOverRange(const Ref<Object>& effect, float range)
{
    // Sized before the replay, so the effect starts at its range. It must have a child named
    // Range.
    effect->Find("Range")->SetLocalScale(range);
    Replay(effect);
}
