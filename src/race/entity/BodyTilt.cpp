/*
 * Each frame turns the car's drift angle, direction and speed into a roll of the body about its
 * forward axis.
 */
#include "race/entity/BodyTilt.h"

#include "core/util/Numbers.h"
#include "vehicles/physics/CarController.h"

REFLECT(BodyTilt, FIELDS(Body),
        OPTIONAL(MaxAngle, AngleVelocityMultiplier, RearAngleVelocityMultiplier, MaxTiltOnSpeed))

void BodyTilt::OnWake()
{
    Car = GetComponent<CarController>();
}

void BodyTilt::OnFrame()
{
    const float angle = RollFor(Car->VelocityAngle(), Car->CarDirection(), Car->SpeedInKPH());
    Body->SetLocalRotation(Math::AngleAxis(angle, Axis::Forward));
}

float BodyTilt::RollFor(float driftAngle, int direction, float speed) const
{
    float roll = 0;
    if (direction > 0)
        roll = -driftAngle * AngleVelocityMultiplier;
    else if (direction < 0)
        roll = MathExtentions::LoopClamp(driftAngle + 180, -180, 180) * RearAngleVelocityMultiplier;
    // Scaled by speed before the limit applies. With the default values, a forward drift of 80
    // degrees gives -16, cut to -10 at 60 km/h, but -8 at 30 km/h.
    roll *= Math::Clamp01(speed / MaxTiltOnSpeed);
    return Math::Clamp(roll, -MaxAngle, MaxAngle) * angleCross;
}
