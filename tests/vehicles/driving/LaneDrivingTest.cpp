/*
 * Drives cars on a test road and holds their steering, stability and overtaking to limits. Several
 * tests add a car at speed, give it a lane change or a blow, and let Watch run the frames and keep
 * the worst values, which are then compared. The cases of a test share one road, so each car, and
 * whatever was put in its way, has to be gone before the next case. Lane numbers rise towards
 * negative x, so moving to a lower lane means moving right.
 */
#include "engine/base/Random.h"
#include "engine/scene/FrameLoop.h"
#include "support/Harness.h"
#include "support/TestRoad.h"
#include "vehicles/driving/CatchupSpeedMultiplierModifier.h"

namespace {

// Positive to the right of the assigned lane's line, negative to the left. It jumps by the
// distance between the lanes when a new one is assigned.
float LaneError(const CarController& car)
{
    return car.Position().x - LaneX(car.DriftAIControlComponent->assignedLaneType());
}

// DeltaAngle folds the yaw into -180 to 180, so 359 degrees counts as -1 and not as a huge turn.
float Heading(const CarController& car)
{
    return Math::DeltaAngle(0, car.GetObject()->EulerAngles().y);
}

/// The worst of how a car behaved while it was watched.
struct Ride {
    /// When it was last more than half a metre off its line.
    float settledAfter = 0;
    // Only the overshoot to the right, as the lane changes checked with it go that way; a car
    // still coming from the left adds nothing.
    float rightOfLine = 0;
    float heading = 0;
    /// All its turning added up, in degrees.
    float turning = 0;
    // The y of the car's up direction: 1 when upright, 0 when lying on its side.
    float lowestUp = 1;
    float height = 0;
};

// Runs the frames itself, so time passes while it watches. settledAfter is overwritten in each
// frame off the line and so ends as the time of the last one: 0 for a car that never left it,
// about the full time for one that never came back.
Ride Watch(const CarController& car, float seconds)
{
    Ride ride;
    for (float time = FrameSeconds; time <= seconds; time += FrameSeconds) {
        const float before = Heading(car);
        RunFrames(1);
        if (std::abs(LaneError(car)) > 0.5f)
            ride.settledAfter = time;
        ride.rightOfLine = std::max(ride.rightOfLine, LaneError(car));
        ride.heading = std::max(ride.heading, std::abs(Heading(car)));
        ride.turning += std::abs(Math::DeltaAngle(before, Heading(car)));
        ride.lowestUp = std::min(ride.lowestUp, car.GetObject()->Up().y);
        ride.height = std::max(ride.height, car.Position().y);
    }
    return ride;
}

/// As big and as light as a traffic car, but standing.
Ref<Object> AddObstacle(Vec3 position, const std::string& tag = "Car")
{
    const Ref<Object> object = Object::Create("Obstacle");
    object->SetTag(tag);
    object->SetPosition(position);
    object->AddComponent<Rigidbody>()->SetMass(250);
    const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
    box->SetSize({2.6f, 2, 5.5f});
    box->SetCenter({0, 1, 0});
    return object;
}

void Remove(const Ref<CarController>& car)
{
    DestroyNow(Ref<Object>(car->GetObject()));
}

} // namespace

TEST(LaneChange, SettlesWithinASecondWithoutOvershootOrWobble)
{
    struct Case {
        float speed;
        float torque;
        float handling;
        int lanes;
        bool opponent;
        const char* path = "Cars/RaceCar";
    };
    const Case cases[] = {{200, 330, 0.3f, 1, false},
                          {200, 330, 0.95f, 1, false},
                          {200, 330, 0.3f, 3, false},
                          {200, 330, 0.95f, 3, false},
                          {100, 300, 0.3f, 1, false},
                          {270, 650, 0.5f, 1, false},
                          {270, 650, 0.95f, 1, false},
                          {200, 330, 0.3f, 1, true},
                          {270, 650, 0.95f, 1, true},
                          {200, 330, 0.4f, 1, false, "Cars/s_5/Race"},
                          {200, 330, 0.4f, 1, false, "Cars/s_1/Race"}};
    TestRoad road;
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} at {} km/h, handling {}, {} lanes, opponent {}", c.path, c.speed, c.handling,
                                 c.lanes, c.opponent));
        const Ref<CarController> car =
            road.AddCar({.lane = 2, .speed = c.speed, .torque = c.torque, .opponent = c.opponent, .path = c.path});
        car->maxSteerHelpValue = c.handling;
        RunSeconds(1);
        const float speedBefore = car->SpeedInKPH();
        for (int change = 1; change <= c.lanes; ++change) {
            // The next change comes after only 0.15 seconds, so three lanes are crossed in one go,
            // from 2 to -1. The settling time is counted from the last change.
            RunSeconds(0.15f);
            car->DriftAIControlComponent->SetAssignedLaneType(2 - change);
        }

        const Ride ride = Watch(*car, 2.5f);
        EXPECT_LT(ride.settledAfter, 1);
        EXPECT_LT(ride.rightOfLine, 0.5f);
        // A clean change turns out by the peak heading and back by the same. With a peak of 5
        // degrees the limit is 14: 10 for the change and 4 to spare; wobbling would add to the
        // sum.
        EXPECT_LT(ride.turning, 2 * ride.heading + 4) << "one swing out and one back";
        EXPECT_GT(ride.lowestUp, 0.99f);
        EXPECT_GT(car->SpeedInKPH(), speedBefore * 0.9f);
        Remove(car);
    }
}

TEST(LaneChange, MashingTheButtonsFromAStandstillNeverLeavesTheRoad)
{
    TestRoad road;
    for (const float torque : {300, 650, 1300}) {
        const Ref<CarController> car = road.AddCar({.torque = torque});
        DriftAIControl& driver = *car->DriftAIControlComponent;
        for (int press = 0; press < 120; ++press) {
            driver.SetAssignedLaneType(driver.assignedLaneType() + (Random::Range(0, 2) ? 1 : -1));
            const Ride ride = Watch(*car, Random::Range(0.08f, 0.4f));
            ASSERT_LT(std::abs(car->Position().x), 11.7f) << torque << " " << press;
            ASSERT_LT(ride.heading, 60);
            ASSERT_GT(ride.lowestUp, 0.98f);
        }
        Remove(car);
    }
}

TEST(LaneChange, TheLaneIsClampedAndOnlyARealChangeRaisesTheFlag)
{
    TestRoad road;
    DriftAIControl& driver = *road.AddCar()->DriftAIControlComponent;
    driver.SetAssignedLaneType(3);
    EXPECT_EQ(driver.assignedLaneType(), 2);
    EXPECT_TRUE(driver.inSwipe);
    // Waits until the flag of the first change has dropped. The 5 is clamped to 2, which is
    // already the assigned lane, so the flag has to stay down.
    RunSeconds(1.1f);
    driver.SetAssignedLaneType(5);
    EXPECT_FALSE(driver.inSwipe);
}

TEST(Driver, CoastsDownToItsTopSpeedAndHoldsIt)
{
    TestRoad road;
    const Ref<CarController> car = road.AddCar({.speed = 250, .torque = 650});
    car->DriftAIControlComponent->speedCross = 0.6f;
    RunSeconds(4);
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        ASSERT_NEAR(car->SpeedInKPH(), car->DriftAIControlComponent->MaxSpeed(), 5);
    }
}

TEST(Stability, ACarStaysUprightAndFindsItsLaneAfterABlow)
{
    struct Case {
        const char* name;
        std::function<void(CarController&)> blow;
    };
    const auto ahead = [](float x) {
        // The obstacle is taken away after 1.5 seconds, so that the car has room to find its line
        // within the 2 seconds allowed.
        return [x](CarController& car) { Destroy(AddObstacle({x, 0, car.Position().z + 12}), 1.5f); };
    };
    const Case cases[] = {
        {"square", ahead(0)},
        {"offset", ahead(1.4f)},
        {"glancing", ahead(-2.5f)},
        {"tumbling wreck",
         [](CarController& car) {
             const Ref<Object> wreck = AddObstacle({0.8f, -0.5f, car.Position().z + 9});
             wreck->SetEulerAngles({-35, 20, 30});
             Destroy(wreck, 1.5f);
         }},
        {"slam",
         [](CarController& car) {
             car.RB()->AddForce({8000, 0, 0}, ForceMode::Impulse);
         }},
        {"rage push",
         [](CarController& car) {
             car.RB()->AddForce({-25000, 0, 0}, ForceMode::Impulse);
         }},
        {"spin",
         [](CarController& car) {
             car.RB()->SetAngularVelocity({0, 7, 0});
         }},
    };
    TestRoad road;
    for (const float speed : {120, 200, 280}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{} at {}", c.name, speed));
            // Torque grows with the square of the speed: 120 at 120 km/h, about 333 at 200 and 653
            // at 280.
            const Ref<CarController> car = road.AddCar({.speed = speed, .torque = speed * speed / 120});
            RunSeconds(0.5f);
            c.blow(*car);
            const Ride ride = Watch(*car, 3);
            EXPECT_LT(ride.settledAfter, 2);
            EXPECT_LT(ride.heading, 25);
            EXPECT_GT(ride.lowestUp, 0.95f);
            EXPECT_LT(ride.height, 0.5f);
            EXPECT_GT(car->SpeedInKPH(), speed * 0.6f);
            Remove(car);
        }
    }
}

TEST(Stability, OilMakesACarSkidAndItRecoversAfterwards)
{
    TestRoad road;
    // The same run without oil, two lanes over and 500 further ahead; taking off the 500 gives how
    // far the skid has set the oiled car back, which must be more than 5.
    const Ref<CarController> clean = road.AddCar({.lane = 2, .z = 500, .speed = 190});
    const Ref<CarController> oiled = road.AddCar({.speed = 190});
    RunSeconds(1);
    oiled->SetRearSidewaysStiffness(0.5f);
    float slide = 0;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        slide = std::max(slide, std::abs(oiled->VelocityAngle()));
    }
    EXPECT_GT(slide, 15);
    oiled->SetRearSidewaysStiffness(6);
    EXPECT_LT(Watch(*oiled, 4).settledAfter, 1);
    EXPECT_LT(oiled->Position().z, clean->Position().z - 500 - 5);
}

TEST(Opponent, PassesSlowerCarsWithoutTouchingThem)
{
    TestRoad road;
    for (const float speed : {140, 190, 240}) {
        for (const int lane : {2, 0, -2}) {
            SCOPED_TRACE(fmt::format("lane {} at {}", lane, speed));
            const Ref<CarController> car =
                road.AddCar({.lane = lane, .speed = speed, .torque = speed * speed / 120, .opponent = true});
            const Ref<CarController> slow = road.AddCar({.lane = lane, .z = 110, .speed = 55, .torque = 25});
            car->CollisionAction.Add([] { ADD_FAILURE() << "they touched"; });
            RunSeconds(7);
            EXPECT_GT(car->Position().z, slow->Position().z + 10);
            // The car passes on the right, one lane number lower; from -2 there is none, so it has
            // to go left to -1.
            EXPECT_EQ(car->DriftAIControlComponent->assignedLaneType(), lane == -2 ? -1 : lane - 1);
            Remove(car);
            Remove(slow);
        }
    }
}

TEST(Opponent, KeepsLookingWhicheverFramesHaveNoPhysicsStep)
{
    TestRoad road;
    // A car that looked only in certain frames could miss the slow one whenever those had no
    // physics step, so the same meeting is repeated at six shifts.
    for (int phase = 0; phase < 6; ++phase) {
        // A frame that takes no time shifts the steps against the frame numbers.
        FrameLoop::RunFrame(0);
        const Ref<CarController> car = road.AddCar({.speed = 185, .opponent = true});
        RunSeconds(15);
        const Ref<CarController> slow = road.AddCar({.z = car->Position().z + 70, .speed = 55, .torque = 25});
        RunSeconds(3);
        EXPECT_NE(car->DriftAIControlComponent->assignedLaneType(), 0) << phase;
        Remove(car);
        Remove(slow);
    }
}

TEST(Opponent, ItsSensorSeesCarsButNotThroughOtherThings)
{
    TestRoad road;
    const Sensor sensor{road.AddCar({.driving = false})->GetObject(), 35, 1, 2};
    EscapeSensorInfo seen;
    SensorInfo info;
    EXPECT_FALSE(sensor.UpdateEscapeSensor(seen, info, 0.1f));

    const Ref<Object> ahead = AddObstacle({0, 0, 23.75f});
    AddObstacle({LaneX(-1), 0, 0});
    EXPECT_TRUE(sensor.UpdateEscapeSensor(seen, info, 0.1f));
    EXPECT_EQ(info.opponent, ahead);
    // The box ahead is 5.5 long, so its near face is at 23.75 - 2.75 = 21; the reading of 20
    // starts one unit ahead of the car's position. The second obstacle, in lane -1, closes the
    // right side.
    EXPECT_NEAR(seen.hitDistanceToForward, 20, 0.01f);
    EXPECT_FALSE(seen.WayOpenRight());
    EXPECT_TRUE(seen.WayOpenLeft());

    // Nearer than the car and with another tag, it hides the car and is not reported itself.
    AddObstacle({0, 0, 12}, "Wall");
    EXPECT_FALSE(sensor.UpdateEscapeSensor(seen, info, 0.1f));
}

TEST(Opponent, CatchUpFollowsItsLeadOverThePlayer)
{
    TestRoad road;
    road.AddCar({.z = 100})->m_MaxMotorTorque = 0;
    // Both cars are without torque, so the lead stays as set. An opponent in front is slowed, down
    // to 0.5 at a lead of 60, and one behind is sped up, to 1.5 at -40; a lead of 5 changes
    // nothing.
    const std::pair<float, float> cases[] = {{17.5f, 0.75f}, {60, 0.5f}, {-6.25f, 1.25f}, {-40, 1.5f}, {5, 1}};
    for (const auto& [lead, multiplier] : cases) {
        const Ref<CarController> car = road.AddCar({.lane = 2, .z = 100 + lead, .torque = 0, .opponent = true});
        car->GetObject()->AddComponent<CatchupSpeedMultiplierModifier>();
        // The multiplier first changes between 0.9 and 1.1 seconds after the component is added.
        RunSeconds(0.9f);
        EXPECT_EQ(car->CatchupMultiplier, 1);
        RunSeconds(0.2f);
        EXPECT_NEAR(car->CatchupMultiplier, multiplier, 0.01f) << lead;
        Remove(car);
    }
}
