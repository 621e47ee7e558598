/*
 * Draws a ring and a fill for a given radius and keeps them just above the parent object.
 * DrawCircle sets the shape, and the late frame step moves it along. Closing is tied to the car's
 * loss and to the end of the game.
 */
#include "abilities/boosters/AbilityCircleDrawer.h"

#include "engine/render/LineRenderer.h"
#include "race/flow/GameController.h"
#include "vehicles/physics/CarController.h"

REFLECT(AbilityCircleDrawer, FIELDS(line, fill))

void AbilityCircleDrawer::OnWake()
{
    followTarget = GetObject()->Parent();
    if (const Ref<CarController> car = GetComponentInParent<CarController>())
        car->OnDisabledOrDestroyed.Add(this, &AbilityCircleDrawer::CloseThis);
    if (const Ref<GameController> race = GameController::Instance())
        race->OnEndGameAction.Add(this, &AbilityCircleDrawer::CloseThis);
}

void AbilityCircleDrawer::DrawCircle(float radius)
{
    constexpr int FullTurn = 360;
    const float drawn = 2 * radius;
    // Both 0 and 360 are drawn, which closes the ring, so the line needs 361 positions.
    for (int degrees = 0; degrees <= FullTurn; ++degrees) {
        const float angle = float(degrees) * Math::DegToRad;
        line->SetPosition(degrees, {drawn * std::sin(angle), drawn * std::cos(angle), 0});
    }
    fill->SetLocalScale(drawn);
    OnLateFrame();
}

void AbilityCircleDrawer::OnLateFrame()
{
    constexpr float Lift = 0.15f;
    // The points are drawn in x and y, so a turn of -90 degrees about x lays the ring flat.
    if (followTarget)
        GetObject()->SetPose(followTarget->Position() + Axis::Up * Lift, Math::Euler(-90, 0, 0));
}
