#pragma once

#include "engine/assets/Assets.h"

/// A car or a track. Cards and leagues decide what the player may use, so the content itself is always open.
struct LockedContent : Asset {
    bool IsUnlocked() const { return true; }
    bool TryUnlock() const { return true; }
};
