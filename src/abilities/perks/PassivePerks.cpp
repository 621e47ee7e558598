/*
 * Gives the shares that perks grant to boosters: a perk answers with its own percentage when its
 * list names the booster, and with 0 otherwise. These lookups change nothing and report no use.
 * The immunity check reports its own use, and the cooldown cut is written into the booster during
 * InitPerk.
 */
#include "abilities/perks/PassivePerks.h"

#include "abilities/CarAbilityController.h"
#include "abilities/boosters/Booster.h"

REFLECT(ImminuePerk, FIELDS(idOfBoosters))
REFLECT(LessEffectPerk, FIELDS(idOfBoosters, lessEffectPercentage))
REFLECT(MoreRadiusPerk, FIELDS(idOfBoosters, moreRadiusePercentage))
REFLECT(MoreTimePerk, FIELDS(idOfBoosters, moreTimePercentage))
REFLECT(PerfectLaunchTimePerk, FIELDS(moreTimePercentage))
REFLECT(ReduceCoolDownPerk, FIELDS(recudecePercentage, boosterId))

bool ImminuePerk::CheckImminue(const Booster& booster)
{
    const bool immune = Lists(idOfBoosters, booster);
    // A true answer also raises Used, so ask once per hit, not as a free test.
    if (immune)
        HandleUsed();
    return immune;
}

float LessEffectPerk::GetLessEffectPercentage(const Booster& booster) const
{
    return Lists(idOfBoosters, booster) ? lessEffectPercentage : 0;
}

float MoreRadiusPerk::GetMoreRadiusPercentage(const Booster& booster) const
{
    return Lists(idOfBoosters, booster) ? moreRadiusePercentage : 0;
}

float MoreTimePerk::GetMoreTimePercentage(const Booster& booster) const
{
    return Lists(idOfBoosters, booster) ? moreTimePercentage : 0;
}

void ReduceCoolDownPerk::InitPerk(Ref<CarAbilityController> controller)
{
    Perk::InitPerk(controller);
    for (const Ref<Booster>& booster : controller->CarAbilities) {
        if (booster->boosterId != boosterId)
            continue;
        // A share of 0.2 turns 10 seconds into 8. The booster's own value is overwritten, so a
        // second InitPerk would cut it again, to 6.4.
        booster->coolDownTime *= 1 - recudecePercentage;
        booster->OnBoosterStartUsed.Add(this, [this] { HandleUsed(); });
    }
}
