#pragma once

#include "engine/base/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

class Component;
struct RunningRoutine;

/// A coroutine that a component runs across frames with StartRoutine. It takes its arguments by value and is never a
/// capturing lambda. It can `co_await` the waits below, another Routine, a RoutineHandle or a tween.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RunningRoutine* running = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine()
    {
        if (frame)
            frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct [[nodiscard]] Wait {
    enum class For { GameTime, RealTime, Condition, EndOfFrame, PhysicsStep };

    For kind = For::RealTime;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == For::Condition && condition(); }
    void await_suspend(Routine::Frame caller);
    void await_resume() const {}
};

/// Goes on at time scale 0 too.
Wait NextFrame();
Wait EndOfFrame();
/// Resumes after the next step's simulation.
Wait NextPhysicsStep();
/// Game time. It lasts at least until the next frame, also for 0.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Does not wait at all when the condition already holds; otherwise it is tested once a frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// A started routine or a delayed call. An empty or finished handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    /// From inside the routine, the running stretch finishes and its next wait never returns.
    void Stop();
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    Wait operator co_await() const;

private:
    std::weak_ptr<RunningRoutine> running;
};
