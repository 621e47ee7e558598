/*
 * Swings the menu camera between the pose it woke with and the car's viewing point, as a routine
 * that advances once a frame.
 */
#include "menu/windows/CameraInMainMenu.h"

REFLECT(CameraInMainMenu, FIELDS(CarSelectPoint), OPTIONAL(MoveTime))

void CameraInMainMenu::OnWake()
{
    defaultPosition = GetObject()->Position();
    defaultRotation = GetObject()->Rotation();
}

void CameraInMainMenu::SetCarSelectMenu(bool carSelect)
{
    // Ends a swing still under way, or two routines would fight over the pose.
    StopAllRoutines();
    // The blur that follows the swing is a desktop's; a phone's camera only moves.
    if (carSelect)
        StartRoutine(MoveTo(CarSelectPoint->Position(), CarSelectPoint->Rotation()));
    else
        StartRoutine(MoveTo(defaultPosition, defaultRotation));
}

Routine CameraInMainMenu::MoveTo(Vec3 position, Quat rotation)
{
    // Starting from the current pose lets a swing be reversed midway without a jump.
    const Vec3 fromPosition = GetObject()->Position();
    const Quat fromRotation = GetObject()->Rotation();
    for (float passed = 0; passed < MoveTime; passed += Time::Delta()) {
        const float share = MoveTime > 0 ? passed / MoveTime : 1;
        GetObject()->SetPose(glm::mix(fromPosition, position, share), glm::slerp(fromRotation, rotation, share));
        co_await NextFrame();
    }
    // The loop stops short of a share of 1, so the exact target is set here; with MoveTime 0 this
    // is the whole move.
    GetObject()->SetPose(position, rotation);
}
