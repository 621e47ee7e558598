#pragma once

#include "data/content/EmojiType.h"
#include "engine/scene/Component.h"

#include <initializer_list>

class CarController;

/// How the camera and the race's interface answer boosters. Whatever the scene lacks is skipped.
namespace BoosterFeedback {

struct EmojiShare {
    EmojiType emoji;
    int chances;
};

/// Draws one of `outOf` chances for an emoji over an opponent; those that no share takes show nothing. The player's car
/// never gets one.
void ShowEmoji(const Ref<CarController>& car, int outOf, std::initializer_list<EmojiShare> shares);
/// The usual draws for an opponent that has landed a hit, and for one that a blast has thrown.
void Gloat(const Ref<CarController>& attacker, int outOf);
void Grumble(const Ref<CarController>& victim);

/// Only for the player's car, at the strength of the last shake.
void ShakeCamera(const Ref<CarController>& car, float seconds = 0.25f);
void PlayRandomSticker();
/// A mine or a slick of the player's has caught someone.
void CheerTrap();
void ShowRamExplosion(Vec3 position, bool fullSize);

/// The marker over an opponent that is aimed at. The player's car, or one that is gone, has none.
void ShowTargetMarker(const Ref<CarController>& car);
void ShowTargetMarker(const Ref<CarController>& car, float seconds);
void HideTargetMarker(const Ref<CarController>& car);
void StartMissileWarning(Ref<Component> rocket);
void StopMissileWarning();
/// Selects the car's row in the standings.
void HighlightInStandings(const Ref<CarController>& car);
void HidePerfectSticker();

/// Shows an effect from its beginning, also when it is still showing.
void Replay(const Ref<Object>& effect);
/// The same for one with a child "Range", which is made for a radius of one metre.
void ReplayOverRange(const Ref<Object>& effect, float range);

} // namespace BoosterFeedback
