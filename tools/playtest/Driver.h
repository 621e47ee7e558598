#pragma once

#include "engine/base/Random.h"

#include <array>
#include <optional>

class CarController;

/// Steers and fires as a fair player would: it sees the road ahead, needs time to react, misjudges distances a little,
/// and acts only through keys and swipes.
class Driver {
public:
    /// Looks at the road and does at most one thing, which takes a few frames.
    void Act();
    /// With the keys, or by a swipe when the settings say so. `direction` is -1 for left and 1 for right.
    static void Steer(int direction);

private:
    static constexpr int LaneCount = 5;

    struct LaneView {
        /// Metres and seconds to the nearest car that is being caught up with.
        float gap = 1000;
        float seconds = 1000;
        bool isTraffic = false;
        /// A car is alongside.
        bool blocked = false;
    };
    /// From left to right.
    using RoadView = std::array<LaneView, LaneCount>;

    RoadView Look(const CarController& player);
    static int Dodge(const RoadView& road, int lane, float secondsToSpare);
    static int Hunt(const RoadView& road, int lane, float swerveAt);
    void Fire();

    RandomStream random{5};
    float nextShot = 0;
    int shots = 0;
};
