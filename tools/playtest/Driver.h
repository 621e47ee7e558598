#pragma once

#include "engine/base/Random.h"

#include <array>
#include <optional>

class CarController;

/// Steers and fires as a fair player would: it sees the road ahead, needs time to react, misjudges distances a little,
/// and acts only through keys and swipes.
class Driver {
public:
    struct Skill {
        /// The share by which a distance may be misread.
        float misjudgement;
        /// The most seconds by which a key may come late.
        float lateness;
        /// The most seconds between two looks at the road.
        float inattention;
        float secondsBetweenShots;
    };
    static constexpr Skill Fair{0.2f, 0.1f, 0.3f, 0.9f};
    /// Someone in their first hour with the game.
    static constexpr Skill Sloppy{0.35f, 0.35f, 0.8f, 2.5f};

    explicit Driver(Skill skill = Fair) : skill(skill) {}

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
    static int Pass(const RoadView& road, int lane, float secondsToSpare);
    void Fire();
    static bool FiresNow();

    /// The seconds before the line within which the boosters are fired.
    static constexpr float FinalBurstSeconds = 10;

    Skill skill;
    RandomStream random{5};
    float nextShot = 0;
    int shots = 0;
};
