/*
 * Runs coroutines for components. Start lists a routine and runs it to its first wait; Resume then
 * continues those whose wait is due at the given moment. Awaiting a Wait records it in the
 * RunningRoutine, while awaiting a Routine pushes that onto its stack. Ended routines stay listed
 * until the end of the frame.
 */
#include "engine/routine/Scheduler.h"

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

#include <vector>

struct RunningRoutine {
    Ref<Component> owner;
    // Points at the owner's counter, so IsRunning must check the owner before reading it.
    const unsigned* ownerGeneration;
    unsigned generation;
    /// The routine and those it has nested, innermost last.
    std::vector<Routine> stack;
    bool stopped = false;

    bool waiting = false;
    Wait wait;
    int waitFrame = 0;
    double deadline = 0;

    bool IsRunning() const { return !stopped && owner && *ownerGeneration == generation; }

    void Push(Routine routine)
    {
        // Set before the first resume, since both await_suspend functions reach the scheduler
        // through it.
        routine.frame.promise().running = this;
        stack.push_back(std::move(routine));
    }

    bool IsDue(Scheduler::Moment moment) const
    {
        // Sixty frames of a sixtieth must make a second, whichever way they round.
        constexpr double Slack = 1e-6;
        // The frame must be strictly later, so a loop over zero-length waits runs once a frame.
        // Short-circuiting also keeps a condition from being tested in the frame where the wait
        // began.
        const bool laterFrame = moment == Scheduler::Moment::Frame && Time::FrameCount() > waitFrame;
        switch (wait.kind) {
        case Wait::For::GameTime: return laterFrame && Time::PreciseNow() + Slack >= deadline;
        case Wait::For::RealTime: return laterFrame && Time::PreciseRealNow() + Slack >= deadline;
        case Wait::For::Condition: return laterFrame && wait.condition();
        case Wait::For::EndOfFrame: return moment == Scheduler::Moment::EndOfFrame;
        case Wait::For::PhysicsStep: return moment == Scheduler::Moment::PhysicsStep;
        }
        return false;
    }

    void Run()
    {
        waiting = false;
        while (!waiting && IsRunning()) {
            // A copy of the handle, because resuming may push a nested routine and reallocate the
            // stack.
            const Routine::Frame frame = stack.back().frame;
            frame.resume();
            // Not done means it either began a wait, which ends the loop, or pushed a nested
            // routine, which the next turn resumes.
            if (!frame.done())
                continue;
            // A nested failure ends the whole stack; it does not surface at the caller's co_await.
            if (frame.promise().failure)
                std::rethrow_exception(frame.promise().failure);
            // Destroys the finished frame, and the next turn goes on with its caller.
            stack.pop_back();
            stopped = stopped || stack.empty();
        }
    }

    template <class Step>
    void Protected(Step step)
    {
        // Taken before the step, while the owner is known to exist: both callers check IsRunning
        // first.
        const Component& component = *owner;
        try {
            step();
        } catch (const std::exception& error) {
            stopped = true;
            component.Report("routine", error);
        }
    }
};

namespace {

// Never destroyed: a waiting routine's locals must not be unwound after the engine is gone.
std::vector<std::shared_ptr<RunningRoutine>>& Routines()
{
    static auto* routines = new std::vector<std::shared_ptr<RunningRoutine>>;
    return *routines;
}

} // namespace

RoutineHandle Scheduler::Start(Component& owner, const unsigned& generation, Routine routine)
{
    const auto running = std::make_shared<RunningRoutine>();
    running->owner = &owner;
    running->ownerGeneration = &generation;
    running->generation = generation;
    running->Push(std::move(routine));
    // Listed before it runs, so that routines it starts itself come after it.
    Routines().push_back(running);
    if (running->IsRunning())
        running->Protected([&] { running->Run(); });
    return RoutineHandle(running);
}

void Scheduler::Resume(Moment moment)
{
    auto& routines = Routines();
    // The count is fixed up front: routines started during the loop have already run to their
    // first wait.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        // Refers to the routine itself, not to its list entry, which moves if a start grows the
        // vector.
        RunningRoutine& routine = *routines[i];
        if (routine.IsRunning())
            routine.Protected([&] {
                // Tested under Protected too, so a condition that throws ends its routine.
                if (routine.IsDue(moment))
                    routine.Run();
            });
    }
    if (moment == Moment::EndOfFrame)
        std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

void Routine::await_suspend(Frame caller)
{
    caller.promise().running->Push(std::move(*this));
}

void Wait::await_suspend(Routine::Frame caller)
{
    RunningRoutine& routine = *caller.promise().running;
    routine.waiting = true;
    routine.waitFrame = Time::FrameCount();
    // Only the two timed kinds read the deadline.
    routine.deadline = (kind == For::GameTime ? Time::PreciseNow() : Time::PreciseRealNow()) + seconds;
    routine.wait = *this;
}

void RoutineHandle::Stop()
{
    // Only sets the flag; the coroutine's locals live until the list is swept at the end of a
    // frame.
    if (const auto routine = running.lock())
        routine->stopped = true;
}

bool RoutineHandle::IsRunning() const
{
    const auto routine = running.lock();
    return routine && routine->IsRunning();
}
