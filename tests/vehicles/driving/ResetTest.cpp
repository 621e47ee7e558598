/*
 * Puts cars on a TestRoad to check when CarResetter returns a car to its lane and how long
 * CarTransparentMaker keeps a car ghosted. The reset tests listen on ResetCarAction, counting
 * calls where a reset is due and failing on a call where it is not. The ghost tests start the
 * ghost themselves through SetTransculent, then read IsTransparent, the ignored collider pair or
 * nonExposeable after a measured wait. The waits carry the meaning, so changing a ghost's duration
 * or the resetter's delay means going through them again.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/rage/RageObserver.h"
#include "engine/physics/Physics.h"
#include "race/entity/PositioningCar.h"
#include "race/setup/Racer.h"
#include "support/Harness.h"
#include "support/TestRoad.h"
#include "vehicles/driving/CarResetter.h"
#include "vehicles/driving/CarTransparentMaker.h"

namespace {

// Reads the engine's ignore setting for the two colliders, not actual contact, so the answer holds
// however far apart the cars are. Both cars must have a Collider, because the results are
// dereferenced.
bool Collide(const CarController& a, const CarController& b)
{
    return !Physics::IsCollisionIgnored(*a.GetComponent<Collider>(), *b.GetComponent<Collider>());
}

} // namespace

TEST(CarReset, PutsAStrandedCarBackOnItsLaneAsAGhost)
{
    struct Case {
        const char* name;
        Vec3 position;
        Vec3 angles;
        float speed;
    };
    // The last two cases have no rotation and are stranded by position alone, 30 to the side or 8
    // below the road.
    const Case cases[] = {{"on its roof", {0, 1.8f, 50}, {0, 0, 180}, 0},
                          {"on its side", {0, 1.5f, 50}, {0, 90, 90}, 0},
                          {"sliding on its side", {0, 1.4f, 50}, {0, 0, 90}, 60},
                          {"off the edge", {30, 0, 50}, {}, 40},
                          {"under the road", {0, -8, 50}, {}, 40}};
    TestRoad road;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<CarController> car = road.AddCar({.lane = -1});
        car->GetObject()->AddComponent<CarResetter>();
        car->ResetPhysicsAndTransform(c.position, Math::Euler(c.angles), c.speed);
        int resets = 0;
        car->ResetCarAction.Add([&] { ++resets; });

        // An ASSERT ends the whole test, remaining cases included, because the checks below
        // describe a car that has already been reset.
        ASSERT_TRUE(RunUntil([&] { return resets > 0; }, 3.2f));
        EXPECT_EQ(car->Position().x, LaneX(-1));
        EXPECT_EQ(car->Position().y, 0);
        EXPECT_GT(car->Position().z, 40);
        // The reset replaces the old motion: the car leaves at 15 straight ahead whether it came
        // in at 0, 40 or 60.
        EXPECT_EQ(car->RB()->Velocity(), Vec3(0, 0, 15));
        EXPECT_TRUE(car->CarTransparentMaker->IsTransparent());
        // Six seconds is enough for the ghost to end and for a wrongly repeated reset to raise the
        // count above 1.
        RunSeconds(6);
        EXPECT_EQ(resets, 1);
        EXPECT_GT(car->SpeedInKPH(), 140);
        EXPECT_FALSE(car->CarTransparentMaker->IsTransparent());
        // The cases share one road and one lane, so the car has to be gone before the next is
        // added.
        DestroyNow(Ref<Object>(car->GetObject()));
    }
}

TEST(CarReset, LeavesAStandingStartAndOneMomentOffTheRoadAlone)
{
    TestRoad road;
    const Ref<CarController> car = road.AddCar();
    car->GetObject()->AddComponent<CarResetter>();
    car->ResetCarAction.Add([] { ADD_FAILURE() << "it was reset"; });
    for (int lapse = 0; lapse < 2; ++lapse) {
        RunSeconds(3);
        const int layer = road.surface->Layer();
        // Changing the layer makes the car's road raycast miss without moving the surface. The
        // layer is put back as soon as the flag drops, which keeps the lapse short, and the second
        // pass shows that an earlier lapse does not count towards a later one.
        road.surface->SetLayer(0);
        ASSERT_TRUE(RunUntil([&] { return !car->CarResetterInstance->RaycastIsHittingRoad; }, 1.1f));
        road.surface->SetLayer(layer);
    }
}

TEST(CarReset, LeavesACarThatHasFinishedToBrakeToAStand)
{
    TestRoad road;
    const Ref<CarController> car = road.AddCar({.opponent = true});
    car->GetObject()->AddComponent<CarResetter>();
    car->ResetCarAction.Add([] { ADD_FAILURE() << "it was reset"; });
    RunSeconds(2);
    car->PositioningCar()->FinishRace();
    ASSERT_TRUE(RunUntil([&] { return car->SpeedInKPH() < 1; }, 10));
    // Four seconds at a standstill is longer than the 3.2 within which a stranded car is expected
    // to be reset.
    RunSeconds(4);
    EXPECT_FALSE(car->CarTransparentMaker->IsTransparent());
}

TEST(Ghost, LastsUntilClearOfOtherCarsAndKeepsAnotherGhostPassable)
{
    TestRoad road;
    const Ref<CarController> ghost = road.AddCar({.driving = false});
    const Ref<CarController> other = road.AddCar({.lane = 2, .opponent = true, .driving = false});
    ghost->CarTransparentMaker->SetTransculent(true);
    // One unit away in x and z the cars overlap, which holds the ghost past its usual end. The
    // check on x shows that physics did not push them apart.
    other->GetObject()->SetPosition({1, 0, 1});
    RunSeconds(5);
    EXPECT_TRUE(ghost->CarTransparentMaker->IsTransparent());
    EXPECT_FALSE(ghost->ShadowPlane->IsActiveSelf());
    EXPECT_NEAR(other->Position().x, 1, 0.01f);

    // The other car must become a ghost before it moves away. The first ghost then ends within 0.1
    // seconds, yet the pair stays ignored on the other's account until that ghost runs out as
    // well, by 3.2 seconds after it began.
    other->CarTransparentMaker->SetTransculent(true);
    other->GetObject()->SetPosition({10, 0, 0});
    RunSeconds(0.1f);
    EXPECT_FALSE(ghost->CarTransparentMaker->IsTransparent());
    EXPECT_TRUE(ghost->ShadowPlane->IsActiveSelf());
    EXPECT_FALSE(Collide(*ghost, *other));
    RunSeconds(3.1f);
    EXPECT_TRUE(Collide(*ghost, *other));
}

TEST(Ghost, ABeamDuringAResetGhostStillLeavesTheCarExposable)
{
    TestRoad road;
    const Ref<CarController> car = road.AddCar();
    car->CarTransparentMaker->SetTransculent(false);
    RunSeconds(2);
    // The second call comes 2 seconds after the first. The flag must still be set 2 seconds later
    // and be cleared by 3.2, so the overlap neither ends it early nor leaves it stuck.
    car->CarTransparentMaker->SetTransculent(true);
    RunSeconds(2);
    EXPECT_TRUE(car->CarAbilityController()->nonExposeable);
    RunSeconds(1.2f);
    EXPECT_FALSE(car->CarAbilityController()->nonExposeable);
}

TEST(Ghost, CollidesForAsLongAsItRages)
{
    TestRoad road;
    const Ref<CarController> other = road.AddCar({.lane = 2, .driving = false});
    const Ref<CarController> ghost = road.AddCar({.z = 50, .opponent = true});
    ghost->CarAbilityController()->InitCarAbilities(std::make_shared<Racer>());
    // Sixty seconds keeps the ghost from running out during the test, so the changes in collision
    // below come from rage starting and ending.
    ghost->CarTransparentMaker->transparenctTime = 60;
    ghost->CarTransparentMaker->SetTransculent(true);
    EXPECT_FALSE(Collide(*ghost, *other));

    RageObserver& rage = *ghost->CarAbilityController()->rageObserver;
    rage.RageValue = rage.MaximumRageValue;
    rage.ActivateRage();
    RunSeconds(0.5f);
    EXPECT_TRUE(Collide(*ghost, *other));
    ASSERT_TRUE(RunUntil([&] { return !rage.rageActivated; }));
    EXPECT_FALSE(Collide(*ghost, *other));
}
