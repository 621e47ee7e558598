/*
 * Chooses which ready boosters an opponent fires, and when. Pausing agents wait, call the virtual
 * Fire, then draw a new pause; the master has no pause and asks each booster instead. The launch
 * plans differ in their chance and in the range of their delay.
 */
#include "abilities/agents/AgentPolicies.h"

#include "abilities/CarAbilityController.h"
#include "abilities/boosters/Booster.h"
#include "engine/base/Random.h"

PausingAgent::PausingAgent(std::string typeName, int shortestPause, int longestPause)
    : OpponentBoosterAgent(std::move(typeName)), shortestPause(shortestPause), longestPause(longestPause)
{}

void PausingAgent::DrawPause()
{
    skippedTime = float(Random::Range(shortestPause, longestPause + 1));
}

void PausingAgent::UseBoosters()
{
    if (skippedTime >= 0) {
        skippedTime -= Time::Delta();
        return;
    }
    if (const std::vector<Ref<Booster>> usable = GetUsableBoosters(); !usable.empty())
        Fire(usable);
    // A new pause is drawn even if nothing was ready, so a booster that becomes ready a frame
    // later waits it out.
    DrawPause();
}

void PausingAgent::Fire(const std::vector<Ref<Booster>>& usable)
{
    CarAbilityController->ImplementAbility(usable[size_t(Random::Range(0, int(usable.size())))]);
}

void EasyAgent::PlanLaunch()
{
    if (Dares(PerfectLaunchChance) || CarAbilityController->PerfectLaunchCount > 0)
        LaunchAfter(Random::Range(0.5f, 1.5f));
}

void NormalAgent::Fire(const std::vector<Ref<Booster>>& usable)
{
    // Picks 0, 1 and 2 fire everything; pick 3 fires just the first usable booster. UseBoosters
    // never passes an empty list, so first(1) is valid.
    const bool firesAll = Random::Range(0, 4) < 3;
    for (const Ref<Booster>& booster : std::span(usable).first(firesAll ? usable.size() : 1))
        CarAbilityController->ImplementAbility(booster);
}

void NormalAgent::PlanLaunch()
{
    if (Dares(PerfectLaunchChance))
        LaunchAfter(Random::Range(0.2f, 1.2f));
}

void MasterAgent::UseBoosters()
{
    for (const Ref<Booster>& booster : GetUsableBoosters())
        if (booster->ShouldAiUseAbility())
            CarAbilityController->ImplementAbility(booster);
}

void MasterAgent::PlanLaunch()
{
    if (Dares(PerfectLaunchChance))
        LaunchAfter(Random::Range(0.0f, 1.0f));
}
