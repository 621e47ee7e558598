#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

class Booster;
class CarAbilityController;

/// Decides when one opponent fires its boosters, its rage and its launch boost.
class OpponentBoosterAgent : public Trackable {
public:
    /// It reacts only to a race start that comes after this.
    void Init(Ref<::CarAbilityController> controller);
    /// Once a frame.
    void Step();
    /// In slot order.
    std::vector<Ref<Booster>> GetUsableBoosters() const;

    const std::string AgentTypeName;
    Ref<::CarAbilityController> CarAbilityController;

protected:
    explicit OpponentBoosterAgent(std::string typeName) : AgentTypeName(std::move(typeName)) {}

    virtual void DrawStartingValues() {}
    virtual void UseBoosters() = 0;
    virtual void PlanLaunch() {}

    /// True for `chance` picks out of 101.
    static bool Dares(int chance);
    void LaunchAfter(float delay) const;

private:
    void HandleRaceStarted();
    void UseRage();

    /// Seconds that a full meter still has to wait.
    float randomizedPassedTime = 0;
    bool randomizedRageTimeCompleted = false;
};
