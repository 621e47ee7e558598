#include "data/boosters/BoosterPreset.h"

#include "abilities/boosters/Booster.h"
#include "core/profile/PlayerProfile.h"
#include "engine/render/Sprite.h"

DEFINE_RECORD(BoosterPreset, AbilityName, AbilityId, Ability, abilitySprite, color, aboutAbility, boosterType,
              defaultAmount, collectableLevel, countedBooster, values)

float BoosterPreset::DefaultDurationAtPlayer() const
{
    return Ability->durationAtPlayer;
}

float BoosterPreset::DefaultDurationAtOpponent() const
{
    return Ability->durationAtOpponent;
}

float BoosterPreset::DefaultCoolDownTime() const
{
    return Ability->coolDownTime;
}

float BoosterPreset::DefaultAbilityEffectDistance() const
{
    return Ability->abilityEffectDistance;
}

float BoosterPreset::DefaultAbilityEffectPower() const
{
    return Ability->abilityEffectPower;
}

PlayerBoosterData BoosterPreset::GetabilityDefaultValue() const
{
    PlayerBoosterData booster(AbilityId);
    booster.abilityEffectDistance = DefaultAbilityEffectDistance();
    booster.abilityEffectPower = DefaultAbilityEffectPower();
    booster.abilityRenewTime = DefaultCoolDownTime();
    booster.abilityEffectTime = DefaultDurationAtPlayer();
    booster.abilityEffectTimeAtOpponent = DefaultDurationAtOpponent();
    booster.collectableLevel = collectableLevel;
    booster.boosterLevel = 1;
    booster.remainingAmount = defaultAmount;
    return booster;
}

PlayerBoosterData BoosterPreset::GetAbilitySaveData() const
{
    return PlayerProfile::GetPlayerAbilityData(AbilityId).value();
}
