#pragma once

#include "core/singleton/Singleton.h"
#include "engine/base/Event.h"
#include "services/backend/BackendTypes.h"

#include <string>
#include <vector>

struct EventData;

/// Runs the live events of the league menu once the start-up has synchronised the save: it takes the catalogue and the
/// rivals' timing from the title data, copies each event's own window into the catalogue, settles the joined events
/// that finished while the game was closed, and gives the rivals their points once a minute for the rest of the run.
/// It also counts the player's races per event and announces one new event per run.
class EventRemoteController : public Singleton<EventRemoteController> {
    COMPONENT(EventRemoteController, Singleton<EventRemoteController>)

public:
    static constexpr const char* eventRemoteDatasName = "EventDatas";
    static constexpr const char* eventRemoteTimesName = "EventRemoteTimeConfig";
    static constexpr float ScoringInterval = 60;

    /// After a pass changed an event's scores and saved its profile.
    inline static Event<EventData> EventLeadearboardUpdated;
    inline static bool isShowedEventStarted = false;

    EventRemoteController() { dontDestroyOnLoad = true; }

    /// Deletes each received event's profile first; authored on the start scene.
    bool resetInStartEventDatas = false;

    void InitiliazeRemoteData();
    /// The answer of the title-data request.
    void HandleTitleData(const DataRecords& answer);
    void ResetEventDatas(const std::vector<EventData>& Items);
    void SetToEventDatasToLocal(const std::vector<EventData>& eventDatas);
    void StartEventScoring();
    void InitEventTimes();
    /// One pass of the scoring loop over the catalogue.
    void ScoreRivals();
    void HandleRemoveStarted();
    void HandleRemoveStoped();
    bool IsScoring() const { return scoring.IsRunning(); }

    static int GetPlayedCountOfEvent(const EventData& eventData);
    static void SetPlayedCountOfEvent(const EventData& eventData);
    static void EventStartedMessage();

private:
    void AwakeSingleton() override {}
    void OnDisable() override;
    Routine EventBotScore();

    RoutineHandle scoring;
    bool subscribed = false;
};
