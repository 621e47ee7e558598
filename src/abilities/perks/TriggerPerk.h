#pragma once

#include "abilities/perks/Perk.h"

/// A perk that acts when something happens, and then cools down.
class TriggerPerk : public Perk {
    COMPONENT(TriggerPerk, Perk)

public:
    bool IsReady() const { return activated; }

    /// The booster that it fires, for the kinds that have one.
    Ref<Booster> booster;

protected:
    /// With the template's values.
    void MakeBooster(const std::string& boosterId);
    void FireBooster();
    void CoolDown(float seconds);
    void WaitForRaceStart();

private:
    bool activated = true;
    RoutineHandle coolDownTimer;
};
