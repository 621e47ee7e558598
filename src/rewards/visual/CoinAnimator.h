#pragma once

#include "engine/scene/Template.h"

class Image;

/// Flies coin images to a coin counter, a few over a couple of seconds. Flights of one animator may overlap.
/// Positions are world positions of the animator's own canvas (on an overlay, as the menu's popups are, screen pixels);
/// the target may stand on another canvas and is met where it shows on the screen.
class CoinAnimator : public Component {
    COMPONENT(CoinAnimator, Component)

public:
    /// From a world position to the target, then the callback; without a target only the callback, a moment later.
    void MakeAnimation(Vec3 position, std::function<void()> completed);
    /// Between two points, without a callback; nothing without a target.
    void MakeAnimation(Vec3 first, Vec3 second);

    Prefab<Image> coinImagePrefab;
    Ref<Object> ribbonCoinTargetTransfomr;

    /// Where the coins land now: the target's centre as it shows, in the animator's world.
    Vec3 TargetPoint() const;

private:
    Routine Fly(Vec3 from, Vec3 to, float remaining, float interval, float flight, std::function<void()> completed);
    void Launch(Vec3 from, Vec3 to, float flight);
};
