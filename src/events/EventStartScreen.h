#pragma once

#include "core/util/SeriazablePair.h"
#include "engine/routine/Routine.h"
#include "menu/frame/BaseScreen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BetSelectTab;
class BoosterSelectTab;
class SelectedCarTab;
class ShowRoomScreen;
class DateTime;
struct EventData;
struct LeagueData;

/// The timing of the rivals' points, as the title data "EventRemoteTimeConfig" carries it.
struct EventTimeRemoteConfig {
    float belowInRankingOnlineMultiplier = 1.0f;
    float aboveInRankingOnlineMultipler = 1.3f;
    float belowInRankingOfflineMultiplier = 2.0f;
    float aboveInRankingOflineMultiplier = 2.3f;
    /// Seconds.
    float baseTimeForEventMultipler = 300;
    /// The random factor's range of each hardness.
    PairList<float, float> timeMultiplier{{3.7f, 5}, {2.7f, 4}, {2, 3}, {1.4f, 2.3f}, {1.2f, 1.7f}};
    /// Hardness and weight; only the order and the weights count.
    PairList<int, int> botFirstEntranceHardness{{0, 50}, {1, 30}, {2, 20}, {3, 0}, {4, 0}};
    PairList<int, int> botNormalEntranceHardness{{0, 20}, {1, 20}, {2, 20}, {3, 20}, {4, 20}};
    /// The daily windows, "HH:mm:ss" to "HH:mm:ss"; an end not after its start is on the next day.
    PairList<std::string, std::string> timesOfEvents{
        {"00:00:00", "03:00:00"}, {"03:00:00", "06:00:00"}, {"06:00:00", "09:00:00"}, {"09:00:00", "12:00:00"},
        {"12:00:00", "13:00:00"}, {"13:00:00", "13:15:00"}, {"13:15:00", "13:30:00"}, {"13:30:00", "13:45:00"},
        {"13:45:00", "14:00:00"}, {"14:00:00", "14:15:00"}, {"14:15:00", "14:30:00"}, {"14:30:00", "14:45:00"},
        {"14:45:00", "15:00:00"}, {"15:00:00", "18:00:00"}, {"18:00:00", "21:00:00"}, {"21:00:00", "00:00:00"}};

    /// Whether settings received from afar can run the events: whole two-digit times that cover the day, gaps that
    /// never fall under a second (stored times are whole seconds, so a shorter one would never let a catch-up end), and
    /// weight lists no longer than the hardness rows.
    std::optional<std::string> Fault() const;

    RECORD(EventTimeRemoteConfig, belowInRankingOnlineMultiplier, aboveInRankingOnlineMultipler,
           belowInRankingOfflineMultiplier, aboveInRankingOflineMultiplier, baseTimeForEventMultipler, timeMultiplier,
           botFirstEntranceHardness, botNormalEntranceHardness, timesOfEvents)
};

/// The start tab of a live event: it picks the event's league, car, boosters and track, builds the grid and shows its
/// own qualifying tab, whose accept loads the race without a fee. The class also holds the rules that the events share:
/// the rivals' timing, the hardness draw and the car-type test.
class EventStartScreen : public BaseScreen {
    COMPONENT(EventStartScreen, BaseScreen)

public:
    // The rivals' timing, replaced from the title data (EventRemoteController).
    inline static float belowInRankingOnlineMultiplier = 1.0f;
    inline static float aboveInRankingOnlineMultipler = 1.3f;
    inline static float belowInRankingOfflineMultiplier = 2.0f;
    inline static float aboveInRankingOflineMultiplier = 2.3f;
    inline static float baseTimeForEventMultipler = 300;
    inline static PairList<float, float> timeMultiplier = EventTimeRemoteConfig{}.timeMultiplier;
    inline static PairList<int, int> botFirstEntranceHardness = EventTimeRemoteConfig{}.botFirstEntranceHardness;
    inline static PairList<int, int> botNormalEntranceHardness = EventTimeRemoteConfig{}.botNormalEntranceHardness;
    inline static PairList<std::string, std::string> timesOfEvents = EventTimeRemoteConfig{}.timesOfEvents;

    static void ApplyTimeSettings(const EventTimeRemoteConfig& settings);

    /// The showroom was opened from here to choose the event's car; it clears this when it returns.
    inline static bool goShowRoom = false;

    /// Set until the first live events have been dressed with their rivals, or a race was started from a slot.
    static bool IsFirstEntranceToEvents();
    static void SetIsFirstEntranceToEvents(bool value);
    static int GetNormalHardenessIndex();
    static int GetFirstEntranceHardnessIndex();
    /// The weighted draw: r from 0 to 100, both included, against the running sum of the weights.
    static int DrawHardness(const PairList<int, int>& weights, int r);
    /// The rival's next point after `currentTime`, as stored text (whole seconds).
    static std::string GetNextRewardTimeOfCurrentTime(int hardnessIndex, const DateTime& currentTime, bool isJoined,
                                                      bool isBelow);
    static std::string GetScoreUpdateTime(int hardnessIndex, bool isJoined, bool isBelow);
    /// The player owns a car of the event's car type.
    static bool EvaluateCarTypeHavePlayer(const EventData& eventData);

    void OpenScreen() override {}
    void CloseScreen() override {}
    // Hides both bars itself when shown.
    MenuTab Tab() const override { return MenuTab::Other; }

    void SetEventStartScreen(const EventData& eventData);
    void SetLeagueEvent(const EventData& eventData);
    void SetRaceSetupSettings(const EventData& eventData, const std::shared_ptr<LeagueData>& leagueData);
    /// Makes the car the event league's car and builds the race again; without an event to enter that is a fault.
    void SetNewCarOnEvent(const std::string& currentId);
    void OnPressedClose();
    void OnPressedBackButtonFromBet();
    void OnPressedAcceptLeagueRace();
    void OnPressedQualifyAgainButton();
    void HandleCarSelectedPopup(std::string carId);
    void HandleBoosterSelectedPopup(std::string boosterId);

    Ref<::BetSelectTab> BetSelectTab;
    Ref<SelectedCarTab> selectedCarTab;
    Ref<BoosterSelectTab> boosterSelectedTab;
    Ref<ShowRoomScreen> garageCarPopup;

    std::shared_ptr<EventData> targetEvent;
    std::shared_ptr<LeagueData> targetEventLeagueData;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine AcceptRoutine();
    void ChooseBoosters();
};
