/*
 * Reads and saves the player's record of each booster, with the balance data deciding which ids
 * exist. A read puts the stored fields on top of the preset's fixed ones and then works out the
 * effect values from the level. A save writes the fields under local keys, tells the listeners
 * and, if asked, packs the records of all boosters for the backend.
 */
#include "core/profile/ProfileGarage.h"

#include "core/profile/RecordTable.h"
#include "core/save/StoredValue.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "online/cloud/SpecificKeys.h"

namespace {

using Cell = Preferences::Value;

constexpr char CardsColumn[] = "abilityCollected";
constexpr char LevelColumn[] = "abilityLevel";
constexpr char UsesColumn[] = "usedCountOfBooster";
constexpr char StockColumn[] = "remainingAmount";
/// As a share of the value at level 1.
constexpr float GrowthPerLevel = 0.1f;

// The column names are also the endings of the local keys: the level of a booster "x" is read from
// "xabilityLevel". The effect values have no column, since SetEffects derives them on each read.
const RecordTable<PlayerBoosterData> Boosters{
    SpecificKeys::BoostersSpecificKey,
    {{"boosterId", [](auto& booster) -> Cell { return booster.boosterID; }},
     {CardsColumn, [](auto& booster) -> Cell { return booster.abilityCollected; }},
     {LevelColumn, [](auto& booster) -> Cell { return booster.boosterLevel; }},
     {UsesColumn, [](auto& booster) -> Cell { return booster.usedCount; }},
     {StockColumn, [](auto& booster) -> Cell { return booster.remainingAmount; }}}};

constexpr StoredFlag OldBoostersUpdated{"OldBoosterDatasUpdated", StoredFlag::NotZero, Storage::Mirrored};

void SetEffects(PlayerBoosterData& booster, const BoosterPreset& preset)
{
    // Growth is linear on the base value, not compounded: a base of 10 gives 10 at level 1, 12 at
    // level 3 and 14 at level 5. The cooldown below is taken as it is, without growth.
    const auto grown = [&](float base) { return base + base * float(booster.boosterLevel - 1) * GrowthPerLevel; };
    booster.abilityEffectDistance = grown(preset.DefaultAbilityEffectDistance());
    booster.abilityEffectPower = grown(preset.DefaultAbilityEffectPower());
    booster.abilityEffectTime = grown(preset.DefaultDurationAtPlayer());
    booster.abilityEffectTimeAtOpponent = grown(preset.DefaultDurationAtOpponent());
    booster.abilityRenewTime = preset.DefaultCoolDownTime();
}

} // namespace

std::optional<PlayerBoosterData> ProfileGarage::GetPlayerAbilityData(const std::string& abilityId)
{
    const auto preset = GameData::FindBooster(abilityId);
    if (!preset) {
        Log::Warning("there is no booster \"{}\"", abilityId);
        return std::nullopt;
    }
    // The fields below are read from the store and not from the preset's default record, so a
    // booster without a record gets one first.
    if (!Boosters.Has(abilityId))
        SavePlayerAbilityData(preset->GetabilityDefaultValue(), true);

    PlayerBoosterData booster{abilityId};
    booster.boosterName = preset->AbilityName;
    booster.collectableLevel = preset->collectableLevel;
    // Levels start at 1: a record without a usable level is at the roster's first, or it would have no price.
    booster.boosterLevel = std::clamp(StoredCount(abilityId + LevelColumn), 1, PlayerBoosterData::MaximumLevel);
    booster.abilityCollected = StoredCount(abilityId + CardsColumn);
    booster.usedCount = StoredCount(abilityId + UsesColumn);
    // A stock that was overdrawn is empty, not refilled.
    booster.remainingAmount =
        std::clamp(Preferences::GetInt(abilityId + StockColumn, preset->defaultAmount), 0, MostStoredCount);
    // Has to come after the level is set, because the growth is computed from
    // booster.boosterLevel.
    SetEffects(booster, *preset);
    return booster;
}

void ProfileGarage::SavePlayerAbilityData(const PlayerBoosterData& playerAbilityData, bool saveToCloud)
{
    if (!GameData::FindBooster(playerAbilityData.boosterID)) {
        Log::Warning("there is no booster \"{}\" to save", playerAbilityData.boosterID);
        return;
    }
    // The local write comes before the event, so a listener that reads the booster back gets the
    // new values. The packed save takes the whole roster, not just this booster, and runs after
    // the listeners.
    Boosters.SaveLocally(playerAbilityData);
    OnPlayerBoosterDataChanged.SafeInvoke(playerAbilityData);
    if (saveToCloud)
        Boosters.SavePacked(GameData::AllPlayerAbilityDatas());
}

std::string ProfileGarage::GetSaveStringOfBoosters(const std::vector<PlayerBoosterData>&)
{
    return Boosters.Pack(GameData::AllPlayerAbilityDatas());
}

bool ProfileGarage::IsOldBoosterDatasUpdated()
{
    return OldBoostersUpdated.Get();
}

void ProfileGarage::SetIsOldBoosterDatasUpdated(bool value)
{
    OldBoostersUpdated.Set(value);
}
