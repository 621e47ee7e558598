/*
 * Keeps each event's standings as one JSON text in the preferences and moves them forward in time
 * when asked, with no timer of its own. GetEventProfileData is the way in: it reads the record,
 * renews times that cannot be read, or builds and saves a new one. Race points first gather in
 * `gainedScoreFromRace`, and SettleFinishedEvent moves them into the player's score. CatchUpRivals
 * and SettleFinishedEvent change only the profile they are given, so the caller has to save it
 * when they return true.
 */
#include "events/EventProfile.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/events/EventData.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/Preferences.h"
#include "events/EventStartScreen.h"
#include "leagues/RegimeProfile.h"
#include "menu/notifications/EventMessages.h"
#include "menu/notifications/NotifyController.h"
#include "online/leaderboards/LeaderBoardController.h"
#include "services/clock/IndependentClock.h"

#include <charconv>
#include <fmt/format.h>

namespace {

// Reading, saving and removing all build their key here; a change to its form would leave the
// stored records unreachable.
std::string KeyOf(const std::string& eventId)
{
    return EventProfile::EventDataProfile + eventId;
}

// A missing text and one that does not parse both come out empty, so callers need a single check.
std::optional<DateTime> ReadTime(const std::optional<std::string>& text)
{
    return text ? DateTime::TryParse(*text) : std::nullopt;
}

std::optional<EventProfileData> ReadStored(const std::string& eventId)
{
    // "-" is not valid JSON, so a missing record takes the same path as a damaged one.
    const std::string text = Preferences::GetString(KeyOf(eventId), "-");
    auto profile = Json::Parse<EventProfileData>(text);
    // A record without the player's entry counts as unreadable, because GetEventProfileData
    // dereferences that entry unchecked.
    if (!profile || !profile->playerEventRacerData)
        return std::nullopt;
    return profile;
}

/// The window of the schedule that holds `now`: on a boundary the earlier one.
std::optional<std::pair<DateTime, DateTime>> WindowAt(const DateTime& now)
{
    const DateTime day = EventProfile::StartOfDay(now);
    for (const auto& [startText, endText] : EventStartScreen::timesOfEvents) {
        const auto start = EventProfile::GetHour(startText);
        const auto end = EventProfile::GetHour(endText);
        if (!start || !end)
            continue;
        const DateTime from = day + *start;
        DateTime to = day + *end;
        // An end at or before the start belongs to the next day. For 18:00:00 to 00:00:00 the end
        // would otherwise lie before the start, and no time could fall between them.
        if (to <= from)
            to = to.AddDays(1);
        if (from <= now && to >= now)
            return std::pair{from, to};
    }
    Log::Error("Bug");
    return std::nullopt;
}

EventRacerData NewRacer(std::string name, std::string flag, int trophy)
{
    EventRacerData racer;
    racer.playerId = EventProfile::NewId();
    racer.playerName = std::move(name);
    racer.playerFlag = std::move(flag);
    racer.playerTrophy = trophy;
    return racer;
}

// Done after each read of a stored record, so the entry follows the player's present name, flag
// and trophies. The stored text keeps the old ones until the profile is next saved.
void DressPlayer(EventRacerData& player)
{
    player.playerName = PlayerProfile::CencoredRealName();
    player.playerFlag = PlayerProfile::FlagName();
    player.playerTrophy = RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId);
}

/// One rival's points from `t` on; every point time must lie at or before `now` and, with `end`, before it.
bool Advance(EventRacerData& rival, const EventProfileData& profile, int playerScore, DateTime t, bool pointAtT,
             const DateTime& now, const std::optional<DateTime>& end)
{
    // A point exactly at `now` counts, one exactly at `end` does not.
    const auto counts = [&](const DateTime& at) { return at <= now && (!end || at < *end); };
    // The stored time is that of a point still to be given, and the caller has checked that it is
    // due.
    if (pointAtT)
        ++rival.score;
    while (true) {
        // Asked again on each turn, since the rival's score rises during the walk and the answer
        // affects the next gap. A tie counts as below.
        const bool below = rival.score <= playerScore;
        const auto next = DateTime::TryParse(
            EventStartScreen::GetNextRewardTimeOfCurrentTime(rival.hardnessIndex, t, profile.isJoined, below));
        // A gap that reads back as no time at all would never end the walk.
        if (!next || *next <= t) {
            Log::Warning("The rival's next point time does not move on");
            break;
        }
        t = *next;
        // `t` has already moved on, so the time stored below is the first one not yet counted.
        // With 9:50 stored, later points at 9:58 and 10:06 and `now` at 10:00, the rival gains 2
        // and keeps 10:06.
        if (!counts(t))
            break;
        ++rival.score;
    }
    // Written even when no point was gained, which is why the result is true in any case.
    rival.lastScoreUpdate = t.ToString();
    return true;
}

} // namespace

RandomStream& EventProfile::Chance()
{
    // Seeded from the time of the first draw, which a seeded game's fixed clock repeats.
    static RandomStream stream(std::uint64_t(IndependentClock::Now().Ticks()));
    return stream;
}

std::string EventProfile::NewId()
{
    // A GUID's form, from the rivals' own stream: the game's identifiers, which chests draw on, stay as they were.
    const std::uint64_t high = Chance().Next();
    const std::uint64_t low = Chance().Next();
    // The fixed 4 marks the version, and the mask with 0x8000 sets the variant, so the fourth
    // group starts with 8, 9, a or b. The other digits are random.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", std::uint32_t(high >> 32),
                       std::uint32_t(high >> 16) & 0xFFFF, std::uint32_t(high) & 0xFFF,
                       (std::uint32_t(low >> 48) & 0x3FFF) | 0x8000, low & 0xFFFFFFFFFFFF);
}

DateTime EventProfile::Now()
{
    return IndependentClock::Now();
}

EventProfileData EventProfile::GetEventProfileData(const EventData& eventData)
{
    if (auto profile = ReadStored(eventData._eventId)) {
        // Both times are renewed even if only one is unreadable, since a kept start need not
        // belong to the window of a new end. Points, rivals and joining stay as they were.
        if (!ReadTime(profile->startTime) || !ReadTime(profile->endTime)) {
            profile->endTime = GetEventFinishTime(*profile);
            profile->startTime = GetEventStartTime(*profile);
            SaveEventProfileData(*profile);
        }
        DressPlayer(*profile->playerEventRacerData);
        return *profile;
    }
    EventProfileData fresh = GetDefaultEventProfileData(eventData);
    fresh.startTime = GetEventStartTime(fresh);
    fresh.endTime = GetEventFinishTime(fresh);
    SaveEventProfileData(fresh);
    // Reads the new record back, so the first call returns what later ones will. If the store does
    // not give it back, the unsaved copy still serves.
    if (auto profile = ReadStored(eventData._eventId)) {
        DressPlayer(*profile->playerEventRacerData);
        return *profile;
    }
    return fresh;
}

void EventProfile::SaveEventProfileData(const EventProfileData& eventProfileData)
{
    // Replaces the whole record. Between reading a profile and saving it nothing else may save the
    // same event, or that change is lost.
    Preferences::SetString(KeyOf(eventProfileData.eventId), Json::Write(eventProfileData));
}

void EventProfile::RemoveEventProfile(const std::string& eventId)
{
    // Handlers of this event still find the record in the store; those of the second no longer do,
    // and a read from there creates a new one.
    OnRemoveStarted.SafeInvoke();
    Preferences::DeleteKey(KeyOf(eventId));
    OnRemoveFinished.SafeInvoke();
}

EventProfileData EventProfile::GetDefaultEventProfileData(const EventData& eventData)
{
    EventProfileData profile;
    profile.eventId = eventData._eventId;
    const bool firstEntrance = EventStartScreen::IsFirstEntranceToEvents();

    // A copy of the list, so the picks erased below do not shorten the controller's own.
    std::vector<std::shared_ptr<LeaderboardRacerInfo>> pool = LeaderBoardController::tenThousundOpponents();
    for (int i = 0; i < RivalCount && !pool.empty(); ++i) {
        // Relies on Range leaving out its upper bound, as `picked` must not be the end of the
        // pool.
        const auto picked = pool.begin() + Chance().Range(0, int(pool.size()));
        EventRacerData rival = NewRacer((*picked)->racerName, (*picked)->flag, (*picked)->trophy);
        rival.hardnessIndex = firstEntrance ? EventStartScreen::GetFirstEntranceHardnessIndex()
                                            : EventStartScreen::GetNormalHardenessIndex();
        profile.eventRacerDatas.push_back(std::move(rival));
        // Keeps a rival from being drawn twice. A pool of 5 therefore gives 5 rivals, not nine.
        // The erase invalidates `picked`, so it has to come last.
        pool.erase(picked);
    }

    EventRacerData player = NewRacer(PlayerProfile::CencoredRealName(), PlayerProfile::FlagName(),
                                     RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId));
    player.isPlayer = true;
    profile.playerEventRacerData = std::move(player);
    return profile;
}

std::vector<EventRacerData> EventProfile::GetAllRacerData(const EventProfileData& eventProfileData)
{
    std::vector<EventRacerData> racers;
    if (eventProfileData.playerEventRacerData)
        racers.push_back(*eventProfileData.playerEventRacerData);
    racers.insert(racers.end(), eventProfileData.eventRacerDatas.begin(), eventProfileData.eventRacerDatas.end());
    return racers;
}

void EventProfile::SetPlayerGainedScoreFromEvent(const EventData& eventData, int score)
{
    EventProfileData profile = GetEventProfileData(eventData);
    // Points for an event the player has not joined are logged and dropped.
    if (!profile.isJoined) {
        Log::Error("Bug");
        return;
    }
    // Added up, so several races may wait here together. `score` stays untouched, and the rivals
    // are still compared with the old standing.
    profile.gainedScoreFromRace += score;
    SaveEventProfileData(profile);
    auto message = std::make_shared<EventScoreMessageEvent>();
    message->eventData = eventData;
    NotifyController::PlayerProfileEventListenerAddFirst(std::move(message), false);
}

bool EventProfile::IsEventFinished(const EventData& eventData)
{
    const auto finish = DateTime::TryParse(eventData._eventFinishTime);
    // At the very second of the finish the difference is 0 and the event is over. A finish time
    // that cannot be read means not finished.
    return finish && (*finish - Now()).TotalSeconds() <= 0;
}

std::string EventProfile::GetEventStartTime(const EventProfileData&)
{
    const auto window = WindowAt(Now());
    return window ? window->first.ToString() : " BUG";
}

std::string EventProfile::GetEventFinishTime(const EventProfileData&)
{
    const auto window = WindowAt(Now());
    return window ? window->second.ToString() : " BUG";
}

DateTime EventProfile::StartOfDay(const DateTime& date)
{
    return date.Date();
}

std::optional<TimeSpan> EventProfile::GetHour(const std::string& value)
{
    int parts[3]{};
    const char* at = value.data();
    const char* const end = value.data() + value.size();
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (at == end || *at != ':')
                return std::nullopt;
            ++at;
        }
        // from_chars takes neither leading spaces nor a plus, but it does take a minus, hence the
        // check for negative parts. "13:15:00" gives 46800 + 900 + 0 = 47700 seconds, while
        // "13:15" fails for want of a second colon.
        const auto [next, error] = std::from_chars(at, end, parts[i]);
        if (error != std::errc{} || parts[i] < 0)
            return std::nullopt;
        at = next;
    }
    if (at != end)
        return std::nullopt;
    return TimeSpan::FromSeconds(parts[0] * 3600.0 + parts[1] * 60.0 + parts[2]);
}

bool EventProfile::CatchUpRivals(EventProfileData& profile, const DateTime& now, std::optional<DateTime> end)
{
    // Taken once, so every rival is measured against the same score.
    const int playerScore = profile.playerEventRacerData ? profile.playerEventRacerData->score : 0;
    bool changed = false;
    for (EventRacerData& rival : profile.eventRacerDatas) {
        if (const auto t = ReadTime(rival.lastScoreUpdate)) {
            // The rival's next point is still to come, or falls at or after the end, so the entry
            // stays as it is.
            if (*t > now || (end && *t >= *end))
                continue;
            // `|=` calls Advance for each rival; a short-circuiting `||` would stop moving them
            // after the first change.
            changed |= Advance(rival, profile, playerScore, *t, true, now, end);
        } else if (const auto start = ReadTime(profile.startTime)) {
            // A rival that has never scored starts from the event's start, which itself gives no
            // point. If that time cannot be read either, the rival is left alone.
            changed |= Advance(rival, profile, playerScore, *start, false, now, end);
        }
    }
    return changed;
}

bool EventProfile::SettleFinishedEvent(EventProfileData& profile, const DateTime& now)
{
    const auto end = ReadTime(profile.endTime);
    // The rivals are placed against the score as it stood before the pending points.
    bool changed = end && CatchUpRivals(profile, now, end);
    // The pending points are set to 0 once counted, so settling again adds nothing: a score of 12
    // with 3 pending becomes 15 and stays there. This also happens when the end time cannot be
    // read.
    if (profile.gainedScoreFromRace >= 1 && profile.playerEventRacerData) {
        profile.playerEventRacerData->score += profile.gainedScoreFromRace;
        profile.gainedScoreFromRace = 0;
        changed = true;
    }
    return changed;
}
