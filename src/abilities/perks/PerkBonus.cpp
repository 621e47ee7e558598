/*
 * Puts one question to a car's perks and keeps a single answer together with the perk that gave
 * it. Choosing tells no perk anything; Use does, so call it only when the share is really applied.
 */
#include "abilities/perks/PerkBonus.h"

PerkBonus PerkBonus::Largest(const Perks& perks, Question question, const Booster& booster)
{
    PerkBonus chosen;
    // Shares of 0.3, 0.1 and 0.3 leave the third perk chosen; LastListed would take the last one
    // above 0 whatever its size.
    for (const Ref<Perk>& perk : perks)
        if (const float share = (*perk.*question)(booster); share > 0 && share >= chosen.share)
            chosen = {perk, share};
    return chosen;
}

PerkBonus PerkBonus::LastListed(const Perks& perks, Question question, const Booster& booster)
{
    PerkBonus chosen;
    for (const Ref<Perk>& perk : perks)
        if (const float share = (*perk.*question)(booster); share > 0)
            chosen = {perk, share};
    return chosen;
}

PerkBonus PerkBonus::ForLaunch(const Perks& perks)
{
    PerkBonus chosen;
    for (const Ref<Perk>& perk : perks)
        if (const float share = perk->GetPerfectLaunchTimePercentage(); share > 0)
            chosen = {perk, share};
    return chosen;
}

float PerkBonus::Use() const
{
    if (perk)
        perk->HandleUsed();
    return share;
}
