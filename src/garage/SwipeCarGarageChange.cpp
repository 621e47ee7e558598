/*
 * Turns a drag into steps through the roster: the pointer handlers only record the travel, and
 * OnFrame decides when it counts. A finger held more than 100 pixels from its start therefore
 * steps again every 0.25 seconds.
 */
#include "garage/SwipeCarGarageChange.h"

#include "garage/GarageView.h"

REFLECT(SwipeCarGarageChange, FIELDS(garageView))

namespace {

constexpr float SwipePixels = 100;
constexpr float SecondsBetweenChanges = 0.25f;

} // namespace

void SwipeCarGarageChange::OnPointerDown(const PointerEvent& event)
{
    dragStartPosition = event.position;
    travel = {};
}

void SwipeCarGarageChange::OnDrag(const PointerEvent& event)
{
    travel = event.position - dragStartPosition;
}

void SwipeCarGarageChange::OnFrame()
{
    // The length takes in both axes but the side comes from x alone, so a travel of (5, 120) steps
    // right and (0, 120) does nothing.
    if (glm::length(travel) > SwipePixels && travel.x != 0 && Time::Now() >= nextChangeTime)
        CarChange(travel.x > 0);
}

void SwipeCarGarageChange::CarChange(bool isRightSwipe)
{
    nextChangeTime = Time::Now() + SecondsBetweenChanges;
    if (isRightSwipe)
        garageView->OnPressedRight();
    else
        garageView->OnPressedLeft();
}
