#pragma once

#include "core/util/SeriazablePair.h"

class DateTime;

// Timed grants from offer packs. Each is stored as its end time; minutes bought while one runs are added to its end.

struct InstantPerfectTiming {
    std::string instantTime;
    std::string perfectTime;
    RECORD(InstantPerfectTiming, instantTime, perfectTime)
};

/// Unlimited instant boosters and unlimited perfect launches.
class InsantPerfectTimingProfile {
public:
    static constexpr const char* InstantPerfectTiming = "InstantPerfectTiming";

    static ::InstantPerfectTiming GetInstantPerfectTiming();
    static void SaveInstantPerfectTiming(const ::InstantPerfectTiming& timing);
    static bool IsInstantHaveTime();
    static bool IsPerfectHaveTime();
    static void AddMinuteToInstant(int minute);
    static void AddMinuteToPerfect(int minute);
    static void Clear();
};

/// Booster id and end time.
using BoosterTimes = PairList<std::string, std::string>;

/// Unlimited uses of countable boosters.
class CountableBoosterTimingProfile {
public:
    static constexpr const char* BoostersTime = "BoostersTime";

    /// Has a pair for every countable booster.
    static BoosterTimes GetTimingOfBooster();
    static void SaveTimingOfBoosters(const BoosterTimes& pairs);
    static bool IsBoosterHaveTime(const std::string& boosterId);
    /// Empty for a booster without a time.
    static std::string GetTimeOfBooster(const std::string& boosterId);
    static void AddMinuteToCurrentTime(const std::string& boosterId, int minuteToAdded);
    static void SaveTimingOfBooster(const std::string& boosterId, const std::string& time);
    static void ClearCountableBoosterTimingProfile();
};

/// The older store of the same grants.
class BoosterTimeProfile {
public:
    static BoosterTimes GetBoosterTimeProfile();
    static void SaveBoosterTimes(const BoosterTimes& pairs);
    /// Adds the time from now to `nextTime` to the booster's grant.
    static void UpdateBoosterTime(const std::string& id, const DateTime& nextTime);
    static bool IsBoosterLimitless(const std::string& boosterId);
};
