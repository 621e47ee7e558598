/*
 * Builds a mission's texts in two stages: translated words are joined into a format pattern, and
 * the subject and the numbers then fill its placeholders. Both texts look their leading word up by
 * the enumerator's own name, so renaming a MissionType value also changes the translation key it
 * needs.
 */
#include "missions/menu/MissionDescriptionCreator.h"

#include "core/localization/LocalizationController.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "missions/menu/MissionData.h"

#include <fmt/format.h>

namespace {

std::string Word(const std::string& key)
{
    // The callback writes to this local by reference, so the word arrives only if the lookup runs
    // the callback before it returns.
    std::string word;
    LocalizationController::GetTranslateText("Missions", key, [&](const std::string& text) { word = text; });
    return word;
}

/// A mission that names a car or booster the game lacks shows its id.
std::string CarName(const std::string& carId)
{
    const auto car = GameData::FindCar(carId);
    return car ? car->m_carName : carId;
}

std::string BoosterName(const std::string& boosterId)
{
    const auto booster = GameData::FindBooster(boosterId);
    return booster ? booster->AbilityName : boosterId;
}

template <class... Args>
std::string Fill(const std::string& pattern, const Args&... args)
{
    // The pattern contains translated text, so it can be checked only at run time. A stray brace
    // in a translation makes fmt throw, and the raw pattern is then shown instead of the exception
    // reaching the caller.
    try {
        return fmt::format(fmt::runtime(pattern), args...);
    } catch (const fmt::format_error&) {
        Log::Warning("The mission text \"{}\" is no pattern", pattern);
        return pattern;
    }
}

/// The text's subject: the booster or the car that the mission names, or nothing.
std::string Subject(const MissionData& mission)
{
    switch (mission.MissionType) {
    case MissionType::UseBooster: return BoosterName(mission.boostedId);
    case MissionType::RaceWithCar:
    case MissionType::WinWithCar: return CarName(mission.carId);
    default: return {};
    }
}

bool HasSubject(MissionType type)
{
    return type == MissionType::UseBooster || type == MissionType::RaceWithCar || type == MissionType::WinWithCar;
}

bool IsKnown(MissionType type)
{
    // Stored types are cast from plain ints and may hold any number. The test relies on Race being
    // the first enumerator and WinWithCar the last, so a type added after them needs a new bound
    // here.
    return int(type) >= int(MissionType::Race) && int(type) <= int(MissionType::WinWithCar);
}

} // namespace

std::string MissionDescriptionCreator::GetTimeText(int /*amount*/)
{
    return Word("Times");
}

std::string MissionDescriptionCreator::GetMissionDescription(const MissionData& missionData)
{
    const MissionType type = missionData.MissionType;
    if (!IsKnown(type))
        return {};
    const std::string word = Word(std::string(EnumName(type)));
    const std::string times = GetTimeText(missionData.missionTargetCompleteCount);
    const int target = missionData.missionTargetCompleteCount;
    // The target's placeholder depends on the type: with a subject, {0} is the name and {1} the
    // target, otherwise {0} is the target. For a race mission with target 3, the pattern "<word>
    // {0} <times>" becomes "<word> 3 <times>".
    if (HasSubject(type))
        return Fill(word + " {0} {1} " + times, Subject(missionData), target);
    return Fill(word + " {0} " + times, target);
}

std::string MissionDescriptionCreator::GetNeededDescription(const MissionData& missionData)
{
    const std::string times = Word("Times");
    const int rest = missionData.missionTargetCompleteCount - missionData.missionCompletedCount;
    if (rest <= 0) {
        Log::Warning("Error");
        return {};
    }
    const MissionType type = missionData.MissionType;
    if (!IsKnown(type))
        return {};
    const std::string word = Word(std::string(EnumName(type)));
    const std::string count = fmt::format("{}{}", rest, times);
    switch (type) {
    case MissionType::UseBooster: return Fill(word + " {0} {1}", Subject(missionData), count);
    case MissionType::RaceWithCar: return Fill(word + " {0} {1} ", Subject(missionData), count);
    case MissionType::WinWithCar: return Fill(word + "{0} {1}", Subject(missionData), count);
    default: return Fill(word + " {0} ", count);
    }
}
