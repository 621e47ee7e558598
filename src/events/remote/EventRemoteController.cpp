/*
 * Takes the event catalogue and the time settings from the title data and keeps the rivals' scores
 * moving. HandleTitleData applies the times first, then replaces the shared catalogue and starts
 * the scoring, which writes the profiles' windows into the catalogue, settles finished events and
 * begins a repeating pass. A pass reads a profile, lets EventProfile change it, and saves and
 * announces it only when that call returns true. The static methods, which count races and
 * announce a new event, work apart from the loop.
 */
#include "events/remote/EventRemoteController.h"

#include "data/GameData.h"
#include "data/events/EventsScriptsableObject.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "events/EventProfile.h"
#include "events/EventStartScreen.h"
#include "events/screen/EventScreenManager.h"
#include "leagues/RegimeProfile.h"
#include "menu/notifications/EventMessages.h"
#include "menu/notifications/NotifyController.h"
#include "services/backend/Backend.h"

#include <algorithm>

REFLECT(EventRemoteController, FIELDS(), OPTIONAL(resetInStartEventDatas))

namespace {

std::string PlayCountKey(const EventData& eventData)
{
    // The names are picked by the enum's number, so their order must follow the enum, and a new
    // value needs a name here. They are also part of the stored key: the id "e7" with the value 1
    // gives "e7BossLeague", and renaming an entry would lose the counts kept under it.
    static constexpr const char* TypeNames[]{"NormalLeague",   "BossLeague",       "RampQuest",
                                             "HurryToWin",     "LastFuel",         "RaceTypeEvent",
                                             "DriftTypeEvent", "OffroadTypeEvent", "StreetTypeEvent"};
    return eventData._eventId + TypeNames[int(eventData._raceEventType)];
}

// Returned by reference, so writes through it change the shared list itself; a caller that must
// not do that takes a copy.
std::vector<EventData>& Catalogue()
{
    return GameData::GetEventsScriptsableObject()->EventDatas;
}

} // namespace

void EventRemoteController::InitiliazeRemoteData()
{
    Backend::GetTitleData(
        {eventRemoteDatasName, eventRemoteTimesName},
        {this, [this](const DataRecords& answer) { HandleTitleData(answer); },
         [](const BackendError& error) { Log::Warning("Failed Remote Event Datas İnitiliaze: {}", error.message); }});
}

void EventRemoteController::HandleTitleData(const DataRecords& answer)
{
    if (const auto times = answer.find(eventRemoteTimesName); times != answer.end()) {
        EventTimeRemoteConfig settings;
        const auto failure =
            Json::Read(times->second, TypeOf<EventTimeRemoteConfig>(), &settings, Json::Members::IgnoreUnknown);
        // Settings that cannot run the events leave the built-in ones, all of them.
        const auto split = Json::SplitObject(times->second);
        // Looks for the member in the text itself, so that settings with one of the four names
        // left out are refused as a whole.
        const auto has = [&](std::string_view name) {
            return split && std::ranges::any_of(*split, [&](const auto& member) { return member.first == name; });
        };
        const bool complete = has("timeMultiplier") && has("botFirstEntranceHardness") &&
                              has("botNormalEntranceHardness") && has("timesOfEvents");
        if (failure || !complete)
            Log::Warning("The event times cannot be read; the built-in ones stay");
        else if (const auto fault = settings.Fault())
            Log::Warning("The event times are out of bounds ({}); the built-in ones stay", *fault);
        else
            EventStartScreen::ApplyTimeSettings(settings);
    } else {
        Log::Warning("Cant Find Event Tİmes");
    }

    const auto events = answer.find(eventRemoteDatasName);
    // Times applied above stay in force, but the scoring is not started from here.
    if (events == answer.end())
        return;
    auto items = Json::ParseItems<EventData>(events->second);
    if (!items) {
        Log::Warning("The event catalogue cannot be read; the built-in one stays");
        return;
    }
    // Must precede StartEventScoring, which asks for the profiles again.
    if (resetInStartEventDatas)
        ResetEventDatas(*items);
    SetToEventDatasToLocal(*items);
    StartEventScoring();
}

void EventRemoteController::ResetEventDatas(const std::vector<EventData>& Items)
{
    for (const EventData& event : Items)
        EventProfile::RemoveEventProfile(event._eventId);
}

void EventRemoteController::SetToEventDatasToLocal(const std::vector<EventData>& eventDatas)
{
    std::vector<EventData>& catalogue = Catalogue();
    // The argument must not be the catalogue itself, since this empties the list before the copy.
    catalogue.clear();
    catalogue = eventDatas;
    // A menu that built its slots from the old list shows the new one.
    if (const Ref<EventScreenManager> manager = EventScreenManager::Instance())
        manager->InitEventDatas();
}

void EventRemoteController::StartEventScoring()
{
    InitEventTimes();
    EventStartScreen::SetIsFirstEntranceToEvents(false);
    scoring.Stop();
    scoring = StartRoutine(EventBotScore());
    // Restarting the scoring must not add the handlers twice. OnDisable removes them and clears
    // the flag, so that a later start adds them again.
    if (!std::exchange(subscribed, true)) {
        EventProfile::OnRemoveStarted.Add(this, &EventRemoteController::HandleRemoveStarted);
        EventProfile::OnRemoveFinished.Add(this, &EventRemoteController::HandleRemoveStoped);
    }
}

void EventRemoteController::InitEventTimes()
{
    const DateTime now = EventProfile::Now();
    for (EventData& event : Catalogue()) {
        EventProfileData profile = EventProfile::GetEventProfileData(event);
        // Written first, so that the event passed to IsEventFinished carries the profile's window.
        event._eventStartTime = profile.startTime.value_or("");
        event._eventFinishTime = profile.endTime.value_or("");
        if (!EventProfile::IsEventFinished(event) || !profile.isJoined)
            continue;
        if (EventProfile::SettleFinishedEvent(profile, now)) {
            EventProfile::SaveEventProfileData(profile);
            EventLeadearboardUpdated.SafeInvoke(event);
        }
    }
}

void EventRemoteController::ScoreRivals()
{
    const DateTime now = EventProfile::Now();
    // A copy: a listener may rebuild the catalogue's slots.
    const std::vector<EventData> events = Catalogue();
    for (const EventData& event : events) {
        EventProfileData profile = EventProfile::GetEventProfileData(event);
        if (profile.eventRacerDatas.empty())
            continue;
        // An event that ended since the last pass is settled now, as the next start would settle it: its rivals keep
        // the points they earned before the end, and the result the player is shown is the one that holds.
        const bool finished = EventProfile::IsEventFinished(event);
        if (finished && !profile.isJoined)
            continue;
        if (finished ? EventProfile::SettleFinishedEvent(profile, now) : EventProfile::CatchUpRivals(profile, now)) {
            EventProfile::SaveEventProfileData(profile);
            EventLeadearboardUpdated.SafeInvoke(event);
        }
    }
}

Routine EventRemoteController::EventBotScore()
{
    while (true) {
        // The wait comes first, as InitEventTimes has just settled the finished events when
        // scoring starts; the first pass runs 60 seconds later.
        co_await Seconds(ScoringInterval);
        ScoreRivals();
    }
}

void EventRemoteController::HandleRemoveStarted()
{
    // Until the removal is reported finished no pass of the loop runs, so none can save back a
    // profile that is being removed.
    scoring.Stop();
}

void EventRemoteController::HandleRemoveStoped()
{
    scoring.Stop();
    scoring = StartRoutine(EventBotScore());
}

void EventRemoteController::OnDisable()
{
    EventProfile::OnRemoveStarted.RemoveAll(this);
    EventProfile::OnRemoveFinished.RemoveAll(this);
    subscribed = false;
}

int EventRemoteController::GetPlayedCountOfEvent(const EventData& eventData)
{
    return Preferences::GetInt(PlayCountKey(eventData), 0);
}

// Adds one to the stored count rather than taking a value: 2 becomes 3, and a missing entry
// becomes 1.
void EventRemoteController::SetPlayedCountOfEvent(const EventData& eventData)
{
    Preferences::SetInt(PlayCountKey(eventData), GetPlayedCountOfEvent(eventData) + 1);
}

void EventRemoteController::EventStartedMessage()
{
    if (isShowedEventStarted)
        return;
    // Sorted as a copy, so the catalogue keeps its order. The most played events come first and
    // equals keep their places: counts of 0, 3 and 3 are tried as second, third, first.
    std::vector<EventData> events = Catalogue();
    std::ranges::stable_sort(events, std::greater{}, &GetPlayedCountOfEvent);
    const DateTime now = EventProfile::Now();
    for (const EventData& event : events) {
        EventProfileData profile = EventProfile::GetEventProfileData(event);
        const auto end = profile.endTime ? DateTime::TryParse(*profile.endTime) : std::nullopt;
        // The catalogue may not hold the profile's times yet; an ended window is not news.
        if (profile.isJoined || profile.isShowedStartedPopup || !end || *end <= now ||
            event._eventReachLevel > RegimeProfile::PlayerLevel() ||
            !EventStartScreen::EvaluateCarTypeHavePlayer(event))
            continue;
        // The mark is saved with the event's profile, while isShowedEventStarted limits this run
        // to one message. When no event qualifies, both stay unset and a later call tries again.
        profile.isShowedStartedPopup = true;
        EventProfile::SaveEventProfileData(profile);
        auto message = std::make_shared<NewEventStartedMessageEvent>();
        message->eventData = event;
        NotifyController::PlayerProfileEventListener(std::move(message), true);
        isShowedEventStarted = true;
        Log::Debug("New Event Started {}", event._eventName);
        return;
    }
}
