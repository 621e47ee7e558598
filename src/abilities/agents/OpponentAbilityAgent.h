#pragma once

#include "abilities/agents/OpponentBoosterAgent.h"
#include "engine/scene/Component.h"

class CarController;

/// Holds the agents that fire the opponents' boosters and rage, and runs each once a frame.
class OpponentAbilityAgent : public Component {
    COMPONENT(OpponentAbilityAgent, Component)

public:
    static Ref<OpponentAbilityAgent> Instance();
    /// By hardness: 0 or less is silly, 1 easy, 2 normal, anything more a master.
    static std::unique_ptr<OpponentBoosterAgent> GetAgent(int agentIndex);

    void SetOpponentAbilityAgent(const std::vector<Ref<CarController>>& allCars, int agentTypeIndex);
    void DiscardAgent(const Ref<CarController>& carController);
    void Reset() { opponentAbilityAgents.clear(); }
    void RaceFinished() { Reset(); }

    std::vector<std::shared_ptr<OpponentBoosterAgent>> opponentAbilityAgents;

private:
    void OnFrame() override;

    std::vector<std::shared_ptr<OpponentBoosterAgent>> stepping;
};
