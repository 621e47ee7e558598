#pragma once

/// Where in a frame the engine's systems run. The comments name what the loop itself does between them.
enum class Phase {
    // A pending scene load.
    Input,
    Services,
    // Start hooks.
    BeforePhysics,
    // For each physics step that is due: step hooks, then
    Simulate,
    AfterPhysics,
    // Frame hooks, routines.
    Animate,
    // Late hooks.
    Layout,
    Effects,
    Draw,
    // End-of-frame routines, destruction.
    Commit
};

/// A static one of these gives a system its turn: `const FrameSystem tweens{Phase::Animate, &AdvanceTweens};`
struct FrameSystem {
    /// Within a phase, a lower order runs first; systems whose order matters must differ in it.
    FrameSystem(Phase phase, void (*run)(), int order = 0);
};

/// The same loop runs in a window, in a scripted run and in tests; it needs no display, GL or sound device.
class FrameLoop {
public:
    static void RunFrame(float realSeconds);
    /// Runs the quit hooks, destroys every object and commits what that wrote.
    static void Shutdown();

private:
    static void RunPhysics();
};
