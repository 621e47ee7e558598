/*
 * Keeps an agent for each car it is given and steps them once a frame. Agents are made from the
 * hardness index, bound to the car's ability controller, and dropped singly by that controller or
 * all at once. OnFrame walks a copy, so the list can change during a round.
 */
#include "abilities/agents/OpponentAbilityAgent.h"

#include "abilities/agents/AgentPolicies.h"
#include "engine/base/Lists.h"
#include "engine/scene/Scenes.h"
#include "vehicles/physics/CarController.h"

REFLECT(OpponentAbilityAgent)

Ref<OpponentAbilityAgent> OpponentAbilityAgent::Instance()
{
    static Ref<OpponentAbilityAgent> instance;
    return Scenes::FindOnce(instance);
}

std::unique_ptr<OpponentBoosterAgent> OpponentAbilityAgent::GetAgent(int agentIndex)
{
    if (agentIndex <= 0)
        return std::make_unique<SillyAgent>();
    if (agentIndex == 1)
        return std::make_unique<EasyAgent>();
    if (agentIndex == 2)
        return std::make_unique<NormalAgent>();
    return std::make_unique<MasterAgent>();
}

void OpponentAbilityAgent::SetOpponentAbilityAgent(const std::vector<Ref<CarController>>& allCars, int agentTypeIndex)
{
    for (const Ref<CarController>& car : allCars)
        opponentAbilityAgents.emplace_back(GetAgent(agentTypeIndex))->Init(car->CarAbilityController());
}

void OpponentAbilityAgent::DiscardAgent(const Ref<CarController>& carController)
{
    const auto agent = std::ranges::find(opponentAbilityAgents, carController->CarAbilityController(),
                                         &OpponentBoosterAgent::CarAbilityController);
    if (agent != opponentAbilityAgents.end())
        opponentAbilityAgents.erase(agent);
    else
        Log::Debug("No Booster Agent Of Opponent");
}

void OpponentAbilityAgent::OnFrame()
{
    // A booster may wreck a car, which discards that car's agent in the middle of the round.
    stepping = opponentAbilityAgents;
    // An agent discarded by an earlier one in this round is still in the copy, so the list is
    // asked again before it steps. The copied pointers also keep an agent alive while its own step
    // discards it.
    for (const std::shared_ptr<OpponentBoosterAgent>& agent : stepping)
        if (Lists::Contains(opponentAbilityAgents, agent))
            agent->Step();
    // Lets go of discarded agents now and not at the next frame.
    stepping.clear();
}
