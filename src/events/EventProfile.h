#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "events/EventRacerData.h"

#include <optional>
#include <string>
#include <vector>

struct EventData;

/// The player's state in each live event, one record per event in the local store (never sent to the cloud): the
/// window that holds now in the daily schedule, the pending race points, and nine rivals dressed from the rival pool.
/// Every read is a new copy; a change counts once it is saved.
class EventProfile {
public:
    static constexpr const char* EventDataProfile = "EventDataProfile";
    static constexpr int RivalCount = 9;

    /// Raised around the removal of a stored profile.
    inline static Event<> OnRemoveStarted;
    inline static Event<> OnRemoveFinished;

    /// Created and saved for the window holding now when it is missing or cannot be read.
    static EventProfileData GetEventProfileData(const EventData& eventData);
    static void SaveEventProfileData(const EventProfileData& eventProfileData);
    static void RemoveEventProfile(const std::string& eventId);
    /// A fresh profile without times, not saved.
    static EventProfileData GetDefaultEventProfileData(const EventData& eventData);
    /// The player first, then the rivals in stored order.
    static std::vector<EventRacerData> GetAllRacerData(const EventProfileData& eventProfileData);
    /// A won race's points, kept until the standings count them.
    static void SetPlayerGainedScoreFromEvent(const EventData& eventData, int score);
    /// The event's finish time (the player's own, once copied from the profile) is not after now.
    static bool IsEventFinished(const EventData& eventData);

    /// The window of the schedule that holds now; " BUG" when none does.
    static std::string GetEventStartTime(const EventProfileData& eventProfileData);
    static std::string GetEventFinishTime(const EventProfileData& eventProfileData);
    static DateTime StartOfDay(const DateTime& date);
    /// "13:15:00" as its three numbers; nothing for any other text.
    static std::optional<TimeSpan> GetHour(const std::string& value);

    /// The rivals' points up to `now`; with `end` only those before it, and the player's score as it stood before
    /// `gainedScoreFromRace` decides who stands below. True when a rival changed.
    static bool CatchUpRivals(EventProfileData& profile, const DateTime& now, std::optional<DateTime> end = {});
    /// A finished event that the player joined: the pending points counted and the rivals taken to the end time.
    static bool SettleFinishedEvent(EventProfileData& profile, const DateTime& now);

    /// The time of the events: the independent clock.
    static DateTime Now();
    /// The rivals' own chance. They score whether or not anything else is played, so they leave play's stream alone,
    /// and a seeded game comes out the same with the events running.
    static RandomStream& Chance();
    /// A new id in a GUID's text form, drawn from Chance.
    static std::string NewId();
};
