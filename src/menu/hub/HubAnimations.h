#pragma once

#include "engine/tween/Tween.h"

namespace HubAnimations {

/// Sends copies of `coin`, made under `parent`, one after another to the coin counter.
void FlyCoins(Ref<Object> coin, Ref<Object> parent);

/// Lifts the padlock `closed` to a local height and swaps it there for `open`. The caller may append to the sequence.
Tween Unlock(Ref<Object> closed, Ref<Object> open, float height, float riseSeconds);

} // namespace HubAnimations
