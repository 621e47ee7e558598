#pragma once

#include "abilities/agents/OpponentBoosterAgent.h"

/// An agent that fires blindly between pauses. It never aims, so its missiles and sabotages find no target.
class PausingAgent : public OpponentBoosterAgent {
protected:
    /// Whole seconds, both included.
    PausingAgent(std::string typeName, int shortestPause, int longestPause);

    /// One of them, picked at random.
    virtual void Fire(const std::vector<Ref<Booster>>& usable);

private:
    void DrawStartingValues() override { DrawPause(); }
    void UseBoosters() override;
    void DrawPause();

    int shortestPause;
    int longestPause;
    /// Seconds left of the pause.
    float skippedTime = 0;
};

/// Seldom fires, and never uses the launch boost.
class SillyAgent : public PausingAgent {
public:
    SillyAgent() : PausingAgent("Silly", 5, 29) {}
};

class EasyAgent : public PausingAgent {
public:
    static constexpr int PerfectLaunchChance = 60;

    EasyAgent() : PausingAgent("Easy", 5, 9) {}

private:
    void PlanLaunch() override;
};

/// Mostly fires all it has at once.
class NormalAgent : public PausingAgent {
public:
    static constexpr int PerfectLaunchChance = 75;

    NormalAgent() : PausingAgent("Normal", 5, 6) {}

private:
    void Fire(const std::vector<Ref<Booster>>& usable) override;
    void PlanLaunch() override;
};

/// Fires each booster as soon as it is ready and would do some good.
class MasterAgent : public OpponentBoosterAgent {
public:
    static constexpr int PerfectLaunchChance = 90;

    MasterAgent() : OpponentBoosterAgent("Master") {}

private:
    void UseBoosters() override;
    void PlanLaunch() override;
};
