#pragma once

#include "data/stages/StageInfo.h"
#include "engine/scene/Component.h"

#include <map>

class CarController;
class PositioningCar;
class Sprite;
class StageResult;
class ZorvathStageStaticData;
namespace Analytics {
enum class Progress;
}

/// Runs the stages of the stage game: the clock from the first swipe, the result, and the way on to the next stage, a
/// restart or the hub. No scene is loaded for any of these.
class StageController : public Component {
    COMPONENT(StageController, Component)

public:
    /// No run has more stages than this; a stored index beyond it is damaged.
    static constexpr int LongestRun = 10000;
    static constexpr int FullRestartRights = 2;

    /// Empty in a league race.
    static Ref<StageController> Instance();
    /// False too where there is no stage controller.
    static bool IsStageRunning() { return Instance() && Instance()->StageStarted; }

    /// Restarts left after a lost boss stage.
    static int numberRestartRights();
    static void SetNumberRestartRights(int rights);
    static void ClearPlayerBoosterCityDatas();
    /// The first few restarts after a wreck and extra times of a game need no ad. The two share one count.
    static bool HasFreeOffer();
    /// Uses one of them up; false when none is left.
    static bool TakeFreeOffer();

    int currentStageIndex() const { return _currentStageIndex; }
    void SetCurrentStageIndex(int index);
    int GetCurrentStageNumber() const { return _currentStageIndex + 1; }

    /// Takes the stage that the hub has chosen, and holds the traffic.
    void SetStages();
    void ResetStage();
    void StartStageCheck(Ref<PositioningCar> positioningCar) { playerPositioningCar = positioningCar; }
    void StartBeforMissionView();
    /// At the player's first swipe.
    void StartStage();

    std::string GetCityName() const;
    std::string GetCurrentCityId() const;
    std::shared_ptr<Sprite> GetCurrentCityIcon() const;
    int GetGainedCoinThisStage() const;
    int GetOrderAtRace() const;
    int GetOrderCoin() const;
    /// Whole seconds, cut towards zero.
    int GetRemainingTimeToCompleteStage() const { return int(stageInfo.GetStageTime() - totalTimeStages); }

    void SendStageStartEvent() const;
    void SendCompletedEvent() const;
    static void SendGAEvent(Analytics::Progress status, std::string_view first, std::string_view second, int score);

    /// Ends a stage whose time is up.
    void EnterPitStop();
    void LastStageEndPanelActivate();
    void HandlePlayerHealthFinished(Ref<CarController> car);
    void QuitStageFromMenu();
    void QuitStage(bool showIntersital);
    void RestartStage(std::vector<std::string> perkIds);
    void StartToNewStage(std::vector<std::string> perkIds);
    void SetOpenedBoosters();
    void CreateCityProfilData(const std::string& cityId, int stageIndex, bool deleteProfile);
    bool ShowIntersitial() const;

    /// The share of the stage time that has passed, in every frame of a stage.
    inline static Event<float> OnStageFillAmountChanged;
    inline static Event<int> OnStageProgressChanged;
    /// The missions are set, and their views may be built.
    inline static Event<> OnStageStartedMissionView;
    inline static Event<> OnStageStarted;
    /// By the clock, a wreck or a quit.
    inline static Event<> OnStageCompleted;
    Event<> OnRaceRankChanged;

    inline static bool isOnbardingFinishedFirstStage = false;
    /// While an instruction is shown in the race.
    inline static bool InTutorial = false;
    inline static int passedStageCountOnSession = 0;
    /// What was taken at this run's pit stops, and the ad refills left for each.
    inline static std::vector<std::string> PlayerBoosterIds;
    inline static std::map<std::string, int> PitStopBoosterRemainingAdDatas;

    StageInfo stageInfo;
    /// While the stage clock runs.
    bool StageStarted = false;
    /// Seconds of the running stage.
    float totalTimeStages = 0;
    std::shared_ptr<ZorvathStageStaticData> currentStageStaticData;
    std::vector<std::shared_ptr<ZorvathStageStaticData>> zorvathStageStaticDatas;
    Ref<PositioningCar> playerPositioningCar;
    std::vector<std::string> playerPerks;

private:
    void OnStart() override { SetStages(); }

    Routine RunStageClock();
    Routine OfferExtraTime();
    void EndByClock();
    std::string AnalyticsLevelName() const;

    void StopRacing();
    void StopCarResets();
    /// The cars drive on behind the result, where they are not to be heard.
    static void HearRoad(bool heard);
    Routine FadeToResult();
    void FinishFirstOnboardingStage();
    void FinishOnboarding();
    void OfferWreckRestart();
    void RestartAfterWreck();
    void ShowWreckPanel();

    void ReturnToHub();
    void SetDownRace();
    void SetUpInPlace();

    friend class StageResult;
    /// Plays a rewarded ad, or says why there is none.
    void WatchAdThen(Action rewarded);
    void FadeThen(Action next);
    void ShowHomeButton(bool shown);

    std::shared_ptr<StageResult> result;
    int _currentStageIndex = 0;
    bool stopStageCoroutine = false;
};
