#pragma once

#include "engine/scene/Component.h"

#include <string>

class NoAdsToolTip;

/// What the menu and the race interface do alike when the player asks for an ad.
namespace RewardedAd {

/// How the analytics tell the ads apart: the event, the screen it was asked from and what it pays.
struct Label {
    std::string eventName;
    std::string place;
    std::string reward;
};

/// Plays one, and runs `reward` if it is watched to its end while `owner` lives; that replaces whatever reward an
/// earlier ad was waiting to pay. False when there is none to play.
bool TryShow(const Trackable* owner, Action reward, const Label& label = {});
/// Has a new tooltip say why there is none, and then remove itself.
void ExplainAbsence(Ref<NoAdsToolTip> notice);

} // namespace RewardedAd
