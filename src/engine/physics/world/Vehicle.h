#pragma once

#include "engine/base/Math.h"

#include <vector>

class WheelCollider;
struct BodyState;

/// The enabled wheels of one body, and the suspension and tyre model that lets them carry it.
class Vehicle {
public:
    struct Substeps {
        /// Metres a second.
        float speedThreshold = 5;
        int below = 5;
        int above = 3;
    };

    void Add(WheelCollider& wheel) { corners.push_back({&wheel}); }
    void Remove(const WheelCollider& wheel);
    bool HasWheels() const { return !corners.empty(); }
    bool IsOnItsWheels() const;

    /// Changes the body's velocities by one physics step of the wheels and of an outside acceleration.
    void Drive(BodyState& body, Vec3 acceleration);

    Substeps substeps;

private:
    /// A direction in which a wheel pushes the body.
    struct Lever {
        Vec3 direction;
        /// The lever arm crossed with the direction.
        Vec3 arm;
        /// The speed that one newton second gives, when all wheels push alike.
        float yield = 0;

        float Speed(const BodyState& body) const;
    };

    struct Impulse {
        Vec3 linear;
        Vec3 angular;

        void Add(const Lever& lever, float amount);
    };

    struct Corner {
        WheelCollider* wheel;
        Lever up;
        Lever forward;
        Lever sideways;
    };

    static void FindGround(WheelCollider& wheel, const BodyState& body);
    void PlaceLevers(Corner& corner, const BodyState& body, const glm::mat3& inverseInertia) const;
    static float Spring(const Corner& corner, const BodyState& body, float restLoad, float seconds);
    static float RollTyre(const Corner& corner, const BodyState& body, float load, float seconds);
    static float HoldTyre(const Corner& corner, const BodyState& body, float load, float seconds);
    /// Applies the motor, the rolling resistance and the brake; answers the spin that the brake could still take away.
    static float Turn(WheelCollider& wheel, float seconds);

    std::vector<Corner> corners;
};
