#pragma once

#include "abilities/perks/Perk.h"

// The perks that only change numbers.

/// The listed boosters cannot hit the car.
class ImminuePerk : public Perk {
    COMPONENT(ImminuePerk, Perk)

public:
    bool CheckImminue(const Booster& booster) override;

    std::vector<std::string> idOfBoosters;
};

/// The listed boosters hit the car more weakly.
class LessEffectPerk : public Perk {
    COMPONENT(LessEffectPerk, Perk)

public:
    float GetLessEffectPercentage(const Booster& booster) const override;

    std::vector<std::string> idOfBoosters;
    float lessEffectPercentage = 0;
};

/// The car's listed boosters reach farther.
class MoreRadiusPerk : public Perk {
    COMPONENT(MoreRadiusPerk, Perk)

public:
    float GetMoreRadiusPercentage(const Booster& booster) const override;

    std::vector<std::string> idOfBoosters;
    float moreRadiusePercentage = 0;
};

/// The car's listed boosters last longer.
class MoreTimePerk : public Perk {
    COMPONENT(MoreTimePerk, Perk)

public:
    float GetMoreTimePercentage(const Booster& booster) const override;

    std::vector<std::string> idOfBoosters;
    float moreTimePercentage = 0;
};

/// The car's launch boost lasts longer.
class PerfectLaunchTimePerk : public Perk {
    COMPONENT(PerfectLaunchTimePerk, Perk)

public:
    float GetPerfectLaunchTimePercentage() const override { return moreTimePercentage; }

    float moreTimePercentage = 0;
};

/// Cuts the cooldown of one booster, if the car already has it.
class ReduceCoolDownPerk : public Perk {
    COMPONENT(ReduceCoolDownPerk, Perk)

public:
    void InitPerk(Ref<CarAbilityController> controller) override;

    float recudecePercentage = 0;
    std::string boosterId;
};
