#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace HubAnimations {

/// Sends copies of `coin`, made under `parent`, one after another to the coin counter. `landed`, when set, is called
/// as the counter's pulse for each copy ends, with whether that copy was the last; not for a copy that has gone.
void FlyCoins(Ref<Object> coin, Ref<Object> parent, std::function<void(bool isLast)> landed = {});

/// Lifts the padlock `closed` to a local height and swaps it there for `open`. The caller may append to the sequence.
Tween Unlock(Ref<Object> closed, Ref<Object> open, float height, float riseSeconds);

} // namespace HubAnimations
