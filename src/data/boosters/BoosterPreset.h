#pragma once

#include "core/util/SeriazablePair.h"
#include "data/SplitRecord.h"
#include "engine/scene/Template.h"

class Booster;
class Sprite;
struct PlayerBoosterData;

enum class BoosterType { DirectSelf, AOE, DirectOpponent };

/// One kind of booster. Its numbers at level 1 are those of its template.
struct BoosterPreset : Asset {
    std::string AbilityName;
    std::string AbilityId;
    Prefab<Booster> Ability;
    std::shared_ptr<Sprite> abilitySprite;
    /// Of its effects, and so of its button.
    Color color;
    std::string aboutAbility;
    BoosterType boosterType = BoosterType::DirectSelf;
    /// The uses that a countable booster starts with.
    int defaultAmount = 0;
    int collectableLevel = 0;
    bool countedBooster = false;
    /// The tooltip's lines, as label and value.
    PairList<std::string, std::string> values;

    float DefaultDurationAtPlayer() const;
    float DefaultDurationAtOpponent() const;
    float DefaultCoolDownTime() const;
    float DefaultAbilityEffectDistance() const;
    float DefaultAbilityEffectPower() const;

    PlayerBoosterData GetabilityDefaultValue() const;
    /// The player's stored record of this booster.
    PlayerBoosterData GetAbilitySaveData() const;

    DECLARE_RECORD(BoosterPreset)
};
