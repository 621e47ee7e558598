#pragma once

#include "engine/routine/Routine.h"

/// Runs the routines, in the order they were started.
namespace Scheduler {

enum class Moment { Frame, EndOfFrame, PhysicsStep };

/// Runs the routine up to its first wait. It ends when its owner is destroyed or `generation`, a counter of the owner,
/// changes.
RoutineHandle Start(Component& owner, const unsigned& generation, Routine routine);
void Resume(Moment moment);

} // namespace Scheduler
