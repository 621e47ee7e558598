/*
 * Turns finger travel and direct swipes into lane changes and checks the lane the car ends in,
 * also with a rival in the way. A swipe to the right lowers the lane number, one to the left
 * raises it.
 */
#include "vehicles/driving/CarStrafing.h"

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "race/tricks/OverTakeControl.h"
#include "support/Harness.h"
#include "support/TestRoad.h"
#include "vehicles/driving/DrivingTypeControl.h"

TEST(CarStrafing, ASwipeCountsOnceInsideItsBandAndOnlyInTheSwipeScheme)
{
    using enum DrivingTypeControl::DrivingType;
    struct Case {
        DrivingTypeControl::DrivingType scheme;
        std::vector<float> travel;
        int lane;
    };
    // Travel is in pixels from where the finger went down. In the first case the lane changes
    // once, though the finger goes on to 100; 26 is too little, and a jump straight to 200 is
    // already beyond the band.
    const Case cases[] = {{Swipe, {10, 30, 60, 100}, -1}, {Swipe, {-100}, 1}, {Swipe, {26}, 0},
                          {Swipe, {200, 400}, 0},         {Arrow, {50}, 0},   {None, {50}, 0}};
    Display::SetSize(1080, 720);
    TestRoad road;
    const Ref<CarController> car = road.AddCar({.driving = false});
    car->GetObject()->AddComponent<CarStrafing>();
    const Ref<DrivingTypeControl> control = Object::Create("Control")->AddComponent<DrivingTypeControl>();
    RunFrames(1);
    for (const Case& c : cases) {
        control->DriveType = c.scheme;
        // Each case starts in the middle lane, or the last change would add to this one.
        car->DriftAIControlComponent->SetAssignedLaneType(0);
        InputFeed::FingerDown({500, 300});
        RunFrames(1);
        for (const float travel : c.travel) {
            InputFeed::FingerMove({500 + travel, 300});
            RunFrames(3);
        }
        InputFeed::FingerUp();
        RunFrames(3);
        EXPECT_EQ(car->DriftAIControlComponent->assignedLaneType(), c.lane) << c.travel[0];
    }
}

TEST(CarStrafing, ChangingLaneIntoARivalSlamsItOneLaneFurther)
{
    TestRoad road;
    const Ref<CarController> player = road.AddCar({.speed = 190});
    const Ref<CarController> rival = road.AddCar({.lane = 1, .speed = 190, .opponent = true});
    const Ref<CarStrafing> strafing = player->GetObject()->AddComponent<CarStrafing>();
    player->OverTakeController = player->GetObject()->AddComponent<OverTakeControl>();
    RunSeconds(0.5f);

    // Goes to the lane on the left, where the rival drives at the same speed.
    strafing->Swipe(true);
    RunSeconds(1.5f);
    EXPECT_NEAR(player->Position().x, LaneX(1), 0.5f);
    EXPECT_NEAR(rival->Position().x, LaneX(2), 0.5f);
}
