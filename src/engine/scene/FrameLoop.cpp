/*
 * Drives a frame as a fixed sequence: it advances the clocks, runs the registered systems phase by
 * phase and, between them, calls the component hooks, the routines and the destruction. Static
 * FrameSystem objects fill the per-phase tables that Run walks in ascending order.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/routine/Scheduler.h"
#include "engine/scene/Destroyer.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Scenes.h"

#include <map>

namespace {

std::multimap<int, void (*)()>& SystemsOf(Phase phase)
{
    // Local to the function, so that it exists even when a static FrameSystem in another source
    // file registers first.
    static std::multimap<int, void (*)()> systems[int(Phase::Commit) + 1];
    return systems[int(phase)];
}

void Run(Phase phase)
{
    for (const auto& [order, run] : SystemsOf(phase))
        Guarded("frame system", run);
}

} // namespace

FrameSystem::FrameSystem(Phase phase, void (*run)(), int order)
{
    SystemsOf(phase).emplace(order, run);
}

void FrameLoop::RunFrame(float realSeconds)
{
    ++Time::frameCount;
    Time::realDelta = realSeconds;
    Time::delta = realSeconds * Time::scale;
    Time::realNow += Time::realDelta;
    const double before = Time::now;
    Time::now += Time::delta;

    Scenes::AdvanceLoads();
    Hooks::RunPendingStarts();
    Run(Phase::Input);
    // A pause that the player presses holds at once, or the race could still end under its panel.
    if (Time::scale == 0) {
        Time::now = before;
        Time::delta = 0;
    }
    Run(Phase::Services);
    Hooks::RunPendingStarts();
    RunPhysics();

    Hooks::Run(Hooks::Periodic::Frame);
    Scheduler::Resume(Scheduler::Moment::Frame);
    Run(Phase::Animate);
    Hooks::Run(Hooks::Periodic::LateFrame);
    Run(Phase::Layout);
    Run(Phase::Effects);
    Run(Phase::Draw);

    Scheduler::Resume(Scheduler::Moment::EndOfFrame);
    // Comes before Commit, so that what destroy hooks write is committed in the same frame.
    Destroyer::EndFrame();
    Run(Phase::Commit);
}

void FrameLoop::RunPhysics()
{
    Run(Phase::BeforePhysics);
    Time::inPhysicsStep = true;
    // Catches up in fixed steps: if the step were 0.02, with physicsNow at 1.00 and now at 1.05,
    // two steps would run and 0.01 would carry over.
    while (Time::physicsNow + Time::PhysicsStep <= Time::now) {
        Time::physicsNow += Time::PhysicsStep;
        Hooks::Run(Hooks::Periodic::PhysicsStep);
        Run(Phase::Simulate);
        Scheduler::Resume(Scheduler::Moment::PhysicsStep);
    }
    Time::inPhysicsStep = false;
    Run(Phase::AfterPhysics);
}

void FrameLoop::Shutdown()
{
    Hooks::SendQuit();
    Scenes::UnloadAll();
    Destroyer::EndFrame();
    Run(Phase::Commit);
}
