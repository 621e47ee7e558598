#include "race/league/FinishBrakes.h"

#include "race/entity/PositioningCar.h"
#include "support/Harness.h"
#include "support/TestRoad.h"
#include "vehicles/driving/CarResetter.h"

// The way a league race lets go of a car at its finish: its driver stops, its wheels come back, and it brakes.
TEST(FinishBrakes, BringAFinishedCarToAStandInItsLaneWithinTheRunOff)
{
    struct Case {
        const char* name;
        int lane;
        /// The lane its driver was turning into as it crossed the line.
        int heading;
    };
    const Case cases[] = {{"flat out in its lane", 0, 0}, {"on the leftmost lane", 2, 2}, {"changing lanes", -1, -2}};
    TestRoad road;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<CarController> car = road.AddCar({.lane = c.lane, .speed = 120, .opponent = true});
        car->GetObject()->AddComponent<CarResetter>();
        car->ResetCarAction.Add([] { ADD_FAILURE() << "it was reset"; });
        ASSERT_TRUE(RunUntil([&] { return car->SpeedInKPH() > 160; }, 20));
        car->DriftAIControlComponent->SetAssignedLaneType(c.heading);
        RunSeconds(c.heading != c.lane ? 0.3f : 0);
        car->PositioningCar()->FinishRace();
        const float line = car->Position().z;

        car->DriftAIControlComponent->SetEnabled(false);
        car->ResetCar();
        car->GetObject()->AddComponent<FinishBrakes>();
        EXPECT_TRUE(RunUntil([&] { return car->SpeedInKPH() < 1; }, 3.5f)) << "at " << car->SpeedInKPH() << " km/h";
        RunSeconds(2);
        EXPECT_LT(car->SpeedInKPH(), 1);
        EXPECT_LT(car->Position().z - line, 90);
        EXPECT_NEAR(car->Position().x, LaneX(c.heading), 0.4f);
        EXPECT_GT(car->GetObject()->Up().y, 0.99f);
        EXPECT_GT(car->GetObject()->Forward().z, 0.99f);
        DestroyNow(Ref<Object>(car->GetObject()));
    }
}
