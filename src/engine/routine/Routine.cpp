/*
 * Builds the Wait values that routines await; nothing is timed here, as the scheduler decides when
 * each is due.
 */
#include "engine/routine/Routine.h"

Wait NextFrame()
{
    // Zero seconds still lasts a frame, because IsDue asks for a later frame number.
    return RealSeconds(0);
}

Wait EndOfFrame()
{
    return {Wait::For::EndOfFrame};
}

Wait NextPhysicsStep()
{
    return {Wait::For::PhysicsStep};
}

Wait Seconds(float seconds)
{
    return {Wait::For::GameTime, seconds};
}

Wait RealSeconds(float seconds)
{
    return {Wait::For::RealTime, seconds};
}

Wait Until(std::function<bool()> condition)
{
    return {Wait::For::Condition, 0, std::move(condition)};
}

Wait While(std::function<bool()> condition)
{
    return Until([condition = std::move(condition)] { return !condition(); });
}

Wait RoutineHandle::operator co_await() const
{
    // Captures a copy, whose weak pointer does not keep the awaited routine alive.
    return Until([handle = *this] { return !handle.IsRunning(); });
}
