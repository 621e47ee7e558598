/*
 * Runs cars on a test road for simulated seconds and checks the speed, gear, torque and contacts
 * that come out. Most limits are ranges, since the results come from the physics and not from a
 * formula; the torque multipliers are compared with worked figures. Each test builds its own road
 * and cars, and within a test the steps build on one another, so their order and durations matter.
 */
#include "vehicles/physics/CarController.h"

#include "engine/scene/Layers.h"
#include "support/Harness.h"
#include "support/TestRoad.h"
#include "vehicles/physics/TunedWheelCollider.h"

namespace {

// The controls stay as set afterwards, so a later RunSeconds goes on with the same throttle.
void Drive(CarController& car, float throttle, float seconds)
{
    car.UpdateControls(0, throttle, false);
    RunSeconds(seconds);
}

} // namespace

TEST(CarEngine, AStartingCarIsQuickOffTheLineAndShiftsUpToItsCruisingSpeed)
{
    TestRoad road;
    const Ref<CarController> car = road.AddCar();
    int upShifts = 0;
    // The backfire stands in for an upward shift. Reaching gear 5 from gear 1 takes four, and a
    // higher count means that the gearbox dropped back and shifted up again.
    car->BackFireAction.Add([&] { ++upShifts; });

    ASSERT_TRUE(RunUntil([&] { return car->SpeedInKPH() >= 100; }, 4));
    RunSeconds(25);
    EXPECT_GT(car->SpeedInKPH(), 160);
    EXPECT_LT(car->SpeedInKPH(), 250);
    EXPECT_GE(car->CurrentGear(), 4);
    EXPECT_EQ(upShifts, car->CurrentGear() - 1) << "the gearbox hunts";
    EXPECT_NEAR(car->Position().x, 0, 0.01f);
    EXPECT_NEAR(car->Position().y, 0, 0.02f);
}

TEST(CarEngine, EveryUpgradeGainsGroundOverAStageWhateverTheWheels)
{
    TestRoad road;
    for (const char* path : {"Cars/RaceCar", "Cars/s_5/Race"}) {
        float previous = 0;
        // Each torque must carry the car more than 15 further in 40 seconds than the one before
        // it. The comparison starts again from 0 for the second car.
        for (const float torque : {300, 320, 340, 400, 420, 500, 520, 630, 650}) {
            const Ref<CarController> car = road.AddCar({.torque = torque, .path = path});
            RunSeconds(40);
            EXPECT_GT(car->Position().z, previous + 15) << path << " " << torque;
            EXPECT_FALSE(car->InCutOff());
            previous = car->Position().z;
            // Removed at once, so that the next car does not meet this one at the start.
            DestroyNow(Ref<Object>(car->GetObject()));
        }
    }
}

TEST(CarEngine, IdlesInNeutralBrakesBeforeReversingAndHoldsOnTheLimiter)
{
    TestRoad road;
    CarController& car = *road.AddCar({.driving = false});
    RunSeconds(2);
    EXPECT_EQ(car.CurrentGear(), 0);
    EXPECT_NEAR(car.EngineRPM(), car.GetMinRPM(), 1);
    EXPECT_LT(glm::length(car.Position()), 0.02f);

    Drive(car, 1, 1);
    Drive(car, 0, 0.1f);
    // Full reverse while still rolling forward has to brake first, with a forward gear kept. The
    // same control held for three more seconds then brings reverse gear.
    Drive(car, -1, 0.1f);
    EXPECT_EQ(car.CurrentBrake(), car.CarConfig.MaxBrakeTorque);
    EXPECT_GT(car.CurrentGear(), 0);
    RunSeconds(3);
    EXPECT_EQ(car.CurrentGear(), -1);
    EXPECT_EQ(car.CarDirection(), -1);

    car.ResetPhysicsAndTransform({}, {}, 0);
    Drive(car, 1, 0.5f);
    // With the gearbox switched off the car cannot shift up, so the revs climb to the limiter.
    car.CarConfig.AutomaticGearBox = false;
    ASSERT_TRUE(RunUntil([&] { return car.InCutOff(); }, 5));
    // The cut must have pulled the revs below its threshold by now; after that the speed stays
    // capped by the gear.
    RunSeconds(0.08f);
    EXPECT_LT(car.EngineRPM(), car.CarConfig.CutOffRPM);
    RunSeconds(3);
    EXPECT_LT(car.SpeedInKPH(), 105);
}

TEST(CarEngine, MultipliersCombineAndOnlyTheStrongestSlowDownCounts)
{
    TestRoad road;
    CarController& car = *road.AddCar({.torque = 200, .driving = false});
    car.TurboMutiplier = 3;
    car.RageSpeedCross = 2;
    car.CatchupMultiplier = 1.5f;
    car.SleepMultiplier = 0.5f;
    // 150 is 200 times 1.5 times 0.5, so the turbo's 3 and the rage's 2 add nothing here.
    EXPECT_FLOAT_EQ(car.MaxMotorTorque(), 150);
    car.TurboMutiplier = 0.1f;
    car.CatchupMultiplier = car.SleepMultiplier = 1;
    // Half of 200: a turbo of 0.1 does not pull the torque down to a tenth.
    EXPECT_FLOAT_EQ(car.MaxMotorTorque(), 100);

    // At second 1 the weaker 0.2 changes nothing, and 100 less 30 percent stays at 70. Then 0.4
    // takes over until second 7, so second 6 gives 60. At 7.1 the torque is back at 100, although
    // the 0.2 would have lasted until 11: a weaker slowdown is dropped, not kept waiting.
    car.DownGradeNearPerkEffect(nullptr, 0.3f, 5);
    RunSeconds(1);
    car.DownGradeNearPerkEffect(nullptr, 0.2f, 10);
    EXPECT_FLOAT_EQ(car.MaxMotorTorque(), 70);
    car.DownGradeNearPerkEffect(nullptr, 0.4f, 6);
    RunSeconds(5);
    EXPECT_FLOAT_EQ(car.MaxMotorTorque(), 60);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(car.MaxMotorTorque(), 100);
}

TEST(CarWheels, BrakingGroundSlowsAndAStoppedCarSlidesToRestUntilReset)
{
    TestRoad road;
    CarController& car = *road.AddCar({.speed = 180});
    road.surface->SetLayer(Layers::Find("BrakingGround").value());
    RunSeconds(4);
    EXPECT_LT(car.SpeedInKPH(), 130);

    car.StopCar();
    ASSERT_TRUE(RunUntil([&] { return car.SpeedInKPH() < 1; }, 12));
    // A stopped car slides on its body and not on its wheels, and must stay upright while it does.
    EXPECT_FALSE(car.AnyWheelGrounded());
    EXPECT_GT(car.GetObject()->Up().y, 0.99f);

    // The reset has to give the wheels back, as the car then drives off by itself at road height.
    car.ResetCar();
    RunSeconds(2);
    EXPECT_GT(car.SpeedInKPH(), 20);
    EXPECT_NEAR(car.Position().y, 0, 0.05f);
}

TEST(CarWheels, OnlyAFullSettingsRecordChangesTheWheel)
{
    TestRoad road;
    Wheel& wheel = road.AddCar({.driving = false})->GetFrontLeftWheel();
    TunedWheelColliderConfig config = wheel.TunedWheel().Config();
    const SuspensionSpring before = wheel.WheelCollider->suspensionSpring;
    // Without the full flag the record is ignored, even though its spring differs.
    config.Spring = 2;
    wheel.UpdateFrictionConfig(config);
    EXPECT_EQ(wheel.WheelCollider->suspensionSpring.spring, before.spring);
    config.IsFullConfig = true;
    wheel.UpdateFrictionConfig(config);
    // The record's spring is not the force itself: 2 comes out as 60000. The damper was copied
    // from this wheel and so stays the same.
    EXPECT_EQ(wheel.WheelCollider->suspensionSpring.spring, 60000);
    EXPECT_FLOAT_EQ(wheel.WheelCollider->suspensionSpring.damper, before.damper);
}

TEST(CarContacts, ThePlayersSideContactsWithRaceCarsDoNoDamage)
{
    TestRoad road;
    const Ref<CarController> player = road.AddCar({.driving = false});
    const Ref<CarController> other = road.AddCar({.lane = 1, .opponent = true, .driving = false});
    int crashes = 0;
    int playerDamage = 0;
    int otherDamage = 0;
    // Only hits with an impulse above 500 are counted, which leaves out light touches.
    player->OnCrashedOtherCarWithImpulse.Add([&](float impulse) { crashes += impulse > 500; });
    player->OnCrashedOtherCarCollision.Add([&] { ++playerDamage; });
    other->OnCrashedOtherCarCollision.Add([&] { ++otherDamage; });

    // Sent sideways into the player's flank: one crash, with damage to the other car alone.
    other->GetObject()->SetPosition({-2.9f, 0, 0});
    other->RB()->SetVelocity({10, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(std::tuple(crashes, playerDamage, otherDamage), std::tuple(1, 0, 1));

    // Now from 8 behind at speed 10. A hit from the rear damages both cars, so each count goes up
    // by one. The start is taken from the player's present position, as the first hit may have
    // moved it.
    other->ResetPhysicsAndTransform(player->Position() + Vec3{0, 0, -8}, {}, 10);
    RunSeconds(1);
    EXPECT_EQ(std::tuple(crashes, playerDamage, otherDamage), std::tuple(2, 1, 2));
}
