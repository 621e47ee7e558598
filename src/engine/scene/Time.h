#pragma once

/// The engine's clocks, in seconds. They move only from frame to frame; "real" ones ignore the time scale.
class Time {
public:
    static constexpr float PhysicsStep = 0.02f;

    /// The game time of this frame; inside a physics step, the step's length.
    static float Delta() { return inPhysicsStep ? PhysicsStep : delta; }
    static float RealDelta() { return realDelta; }
    static float Now() { return float(PreciseNow()); }
    static float RealNow() { return float(realNow); }
    static double PreciseNow() { return inPhysicsStep ? physicsNow : now; }
    static double PreciseRealNow() { return realNow; }
    static int FrameCount() { return frameCount; }

    static float Scale() { return scale; }
    /// 0 to 2, from the next frame on, and kept across scenes.
    static void SetScale(float value) { scale = value > 2 ? 2 : value > 0 ? value : 0; }

    static bool InPhysicsStep() { return inPhysicsStep; }
    /// How far the frame lies past the last physics step, as a share of a step.
    static float PhysicsBlend() { return float((now - physicsNow) / PhysicsStep); }

    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

private:
    friend class FrameLoop;

    inline static float scale = 1;
    inline static float delta = 0;
    inline static float realDelta = 0;
    inline static double now = 0;
    inline static double realNow = 0;
    inline static double physicsNow = 0;
    inline static int frameCount = 0;
    inline static int targetFrameRate = 60;
    inline static bool inPhysicsStep = false;
};
