#pragma once

#include "abilities/perks/Perk.h"

/// The share that one of a car's perks grants. Shares never add up: one perk is chosen among those that offer any.
struct PerkBonus {
    using Perks = std::vector<Ref<Perk>>;
    using Question = float (Perk::*)(const Booster&) const;

    /// The later perk wins a tie.
    static PerkBonus Largest(const Perks& perks, Question question, const Booster& booster);
    static PerkBonus LastListed(const Perks& perks, Question question, const Booster& booster);
    /// The last listed for a launch boost.
    static PerkBonus ForLaunch(const Perks& perks);

    /// The share, after telling its perk that it was used.
    float Use() const;

    /// Empty when no perk offers anything.
    Ref<Perk> perk;
    float share = 0;
};
