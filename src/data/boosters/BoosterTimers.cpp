#include "data/boosters/BoosterTimers.h"

#include "core/save/StoredValue.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Lists.h"
#include "services/clock/IndependentClock.h"

namespace {

constexpr const char* Cleared = "-";

const StoredText StoredInstantPerfect{InsantPerfectTimingProfile::InstantPerfectTiming, Storage::Mirrored};
const StoredText StoredCountable{CountableBoosterTimingProfile::BoostersTime, Storage::Mirrored};
const StoredText StoredOlderCountable{"BoosterTimes", Storage::Mirrored};

bool IsRunning(const std::string& endTime)
{
    const auto end = DateTime::TryParse(endTime);
    return end && *end > IndependentClock::Now();
}

std::string Extended(const std::string& endTime, TimeSpan extra)
{
    const DateTime now = IndependentClock::Now();
    return (std::max(DateTime::TryParse(endTime).value_or(now), now) + extra).ToString();
}

std::string* TimeOf(BoosterTimes& times, const std::string& boosterId)
{
    auto* pair = Lists::Find(times, boosterId, &BoosterTimes::value_type::key);
    return pair ? &pair->value : nullptr;
}

std::string TimeOrEmpty(BoosterTimes times, const std::string& boosterId)
{
    const std::string* time = TimeOf(times, boosterId);
    return time ? *time : std::string{};
}

/// Gives every countable booster a pair, and stores the list when that or a damaged text changed it.
BoosterTimes ReadCompleted(const StoredText& store)
{
    const auto stored = Json::Parse<BoosterTimes>(store.Get());
    BoosterTimes times = stored.value_or(BoosterTimes{});
    for (const auto& booster : GameData::AllAbilities())
        if (booster->countedBooster && !TimeOf(times, booster->AbilityId))
            times.push_back({booster->AbilityId, ""});
    if (times != stored)
        store.Set(Json::Write(times));
    return times;
}

} // namespace

InstantPerfectTiming InsantPerfectTimingProfile::GetInstantPerfectTiming()
{
    if (const auto stored = Json::Parse<::InstantPerfectTiming>(StoredInstantPerfect.Get()))
        return *stored;
    SaveInstantPerfectTiming({});
    return {};
}

void InsantPerfectTimingProfile::SaveInstantPerfectTiming(const ::InstantPerfectTiming& timing)
{
    StoredInstantPerfect.Set(Json::Write(timing));
}

bool InsantPerfectTimingProfile::IsInstantHaveTime()
{
    return IsRunning(GetInstantPerfectTiming().instantTime);
}

bool InsantPerfectTimingProfile::IsPerfectHaveTime()
{
    return IsRunning(GetInstantPerfectTiming().perfectTime);
}

void InsantPerfectTimingProfile::AddMinuteToInstant(int minute)
{
    auto timing = GetInstantPerfectTiming();
    timing.instantTime = Extended(timing.instantTime, TimeSpan::FromMinutes(minute));
    SaveInstantPerfectTiming(timing);
}

void InsantPerfectTimingProfile::AddMinuteToPerfect(int minute)
{
    auto timing = GetInstantPerfectTiming();
    timing.perfectTime = Extended(timing.perfectTime, TimeSpan::FromMinutes(minute));
    SaveInstantPerfectTiming(timing);
}

void InsantPerfectTimingProfile::Clear()
{
    StoredInstantPerfect.Set(Cleared);
}

BoosterTimes CountableBoosterTimingProfile::GetTimingOfBooster()
{
    return ReadCompleted(StoredCountable);
}

void CountableBoosterTimingProfile::SaveTimingOfBoosters(const BoosterTimes& pairs)
{
    StoredCountable.Set(Json::Write(pairs));
}

bool CountableBoosterTimingProfile::IsBoosterHaveTime(const std::string& boosterId)
{
    return IsRunning(GetTimeOfBooster(boosterId));
}

std::string CountableBoosterTimingProfile::GetTimeOfBooster(const std::string& boosterId)
{
    return TimeOrEmpty(GetTimingOfBooster(), boosterId);
}

void CountableBoosterTimingProfile::AddMinuteToCurrentTime(const std::string& boosterId, int minuteToAdded)
{
    SaveTimingOfBooster(boosterId, Extended(GetTimeOfBooster(boosterId), TimeSpan::FromMinutes(minuteToAdded)));
}

void CountableBoosterTimingProfile::SaveTimingOfBooster(const std::string& boosterId, const std::string& time)
{
    BoosterTimes times = GetTimingOfBooster();
    if (std::string* stored = TimeOf(times, boosterId)) {
        *stored = time;
        SaveTimingOfBoosters(times);
    }
}

void CountableBoosterTimingProfile::ClearCountableBoosterTimingProfile()
{
    StoredCountable.Set(Cleared);
}

BoosterTimes BoosterTimeProfile::GetBoosterTimeProfile()
{
    return ReadCompleted(StoredOlderCountable);
}

void BoosterTimeProfile::SaveBoosterTimes(const BoosterTimes& pairs)
{
    StoredOlderCountable.Set(Json::Write(pairs));
}

void BoosterTimeProfile::UpdateBoosterTime(const std::string& id, const DateTime& nextTime)
{
    BoosterTimes times = GetBoosterTimeProfile();
    if (std::string* stored = TimeOf(times, id)) {
        *stored = Extended(*stored, nextTime - IndependentClock::Now());
        SaveBoosterTimes(times);
    }
}

bool BoosterTimeProfile::IsBoosterLimitless(const std::string& boosterId)
{
    return IsRunning(TimeOrEmpty(GetBoosterTimeProfile(), boosterId));
}
