#pragma once

#include "engine/scene/Component.h"

class NoAdsToolTip;

/// What the hub and the race interface do alike when the player asks for an ad.
namespace RewardedAd {

/// Plays one, and runs `reward` if it is watched to its end while `owner` lives. False when there is none to play.
bool TryShow(const Trackable* owner, Action reward);
/// Has a new tooltip say why there is none, and then remove itself.
void ExplainAbsence(Ref<NoAdsToolTip> notice);

} // namespace RewardedAd
