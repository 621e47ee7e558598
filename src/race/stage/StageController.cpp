/*
 * Drives one stage from its start to the moment its time is up. StartStage loads the chosen stage
 * and starts RunStageClock, which adds up totalTimeStages frame by frame. When the time is used
 * up, the clock either offers extra time once or goes through EndByClock to the pit stop. A boss's
 * death takes the same way out, by moving the clock to its end. Since stopStageCoroutine stays set
 * after an ending, it must be cleared, as ResetStage does, before another clock can run.
 */
#include "race/stage/StageController.h"

#include "core/profile/ZorvathsProfile.h"
#include "core/save/StoredValue.h"
#include "data/GameData.h"
#include "data/content/BossScriptableObject.h"
#include "data/stages/CityScriptableObject.h"
#include "engine/scene/Scenes.h"
#include "menu/hub/LevelProfile.h"
#include "menu/hub/RaceView.h"
#include "missions/stage/MissionControllerZorvaths.h"
#include "missions/stage/ZorvathBossRaceMission.h"
#include "race/coins/CoinSpawner.h"
#include "race/spawn/OpponentSpawnController.h"
#include "race/stage/CoinCollector.h"
#include "race/stage/FinishLineObserver.h"
#include "race/traffic/DummyTraficController.h"
#include "race_ui/GamePlayUi.h"
#include "race_ui/TimeScaleController.h"
#include "race_ui/results/CountdownPanel.h"
#include "race_ui/results/TimeOfferPopup.h"
#include "race_ui/results/ZorvathStageStaticData.h"
#include "services/analytics/Analytics.h"

REFLECT(StageController)

namespace {

constexpr float ExtraSeconds = 15;
constexpr int FreeOffers = 3;
/// The coins for the player's place at the end of a stage.
constexpr int FirstPlaceCoins = 300;
constexpr int SecondPlaceCoins = 200;
constexpr int OtherPlaceCoins = 100;
/// Within these last seconds the missions' status follows every frame.
constexpr float ClosingSeconds = 5;

const StoredInt restartRights{"NumberOfRestartRights"};
Ref<StageController> instance;

const char* RaceType()
{
    return ZorvathsProfile::IsOnboardingCompleted() ? "Racing" : "Onboarding";
}

} // namespace

Ref<StageController> StageController::Instance()
{
    return Scenes::FindOnce(instance);
}

// Without a saved value the count is full. The setter stores what it is given, so the range is
// enforced here: 5 reads as 2, and -1 as 0.
int StageController::numberRestartRights()
{
    return std::clamp(restartRights.Get(FullRestartRights), 0, FullRestartRights);
}
void StageController::SetNumberRestartRights(int rights)
{
    restartRights.Set(rights);
}

void StageController::ClearPlayerBoosterCityDatas()
{
    PlayerBoosterIds.clear();
    PitStopBoosterRemainingAdDatas.clear();
}

bool StageController::HasFreeOffer()
{
    // IsFirstRewarded is a count, not a flag: 0, 1 and 2 still leave a free offer, 3 does not.
    return ZorvathsProfile::IsFirstRewarded() < FreeOffers;
}

bool StageController::TakeFreeOffer()
{
    if (!HasFreeOffer())
        return false;
    ZorvathsProfile::SetIsFirstRewarded(ZorvathsProfile::IsFirstRewarded() + 1);
    return true;
}

void StageController::SetCurrentStageIndex(int index)
{
    _currentStageIndex = index;
    OnStageProgressChanged.SafeInvoke(index);
}

void StageController::SetStages()
{
    DummyTraficController::stopTrafic = 0;
    stageInfo = StageInfo(RaceView::currentMission);
    DummyTraficController::Instance()->currentTraficState = stageInfo.GetTraficState();
}

void StageController::ResetStage()
{
    SetStages();
    // Written directly, so unlike SetCurrentStageIndex this raises no OnStageProgressChanged.
    _currentStageIndex = 0;
    totalTimeStages = 0;
    stopStageCoroutine = false;
}

void StageController::StartBeforMissionView()
{
    MissionControllerZorvaths::Instance()->Init();
    OnStageStartedMissionView.SafeInvoke();
}

std::string StageController::GetCityName() const
{
    return RaceView::GetCurrentSelectedCity()->cityName;
}
std::string StageController::GetCurrentCityId() const
{
    return RaceView::GetCurrentSelectedCity()->cityId;
}
std::shared_ptr<Sprite> StageController::GetCurrentCityIcon() const
{
    return RaceView::GetCurrentSelectedCity()->cityIcon;
}
int StageController::GetGainedCoinThisStage() const
{
    return CoinCollector::Instance()->GetCollectedCoinAmount();
}
int StageController::GetOrderAtRace() const
{
    // The first mission supplies the place, so at() throws when the stage has no mission.
    return MissionControllerZorvaths::Instance()->currentMissionOfStage.at(0)->currentPlayerPole;
}

int StageController::GetOrderCoin() const
{
    const int place = GetOrderAtRace();
    return place == 1 ? FirstPlaceCoins : place == 2 ? SecondPlaceCoins : OtherPlaceCoins;
}

void StageController::StartStage()
{
    // The list and currentStageStaticData share one object, so what is counted during the stage
    // also shows in the list.
    currentStageStaticData = zorvathStageStaticDatas.emplace_back(std::make_shared<ZorvathStageStaticData>());
    SetStages();
    // Needs SetStages before it, because the level name is read from stageInfo.
    SendStageStartEvent();
    GamePlayUi::Instance()->ActivatePlayerAbilityPanel();
    StartRoutine(RunStageClock());
    CoinSpawner::Instance()->Init();
    FinishLineObserver::Instance()->StartExecute();
}

Routine StageController::RunStageClock()
{
    const auto missions = MissionControllerZorvaths::Instance();
    const float stageTime = stageInfo.GetStageTime();
    StageStarted = true;
    OnStageStarted.SafeInvoke();
    if (missions->IsBossMission()) {
        OpponentSpawnController::OnBossRacerDead.Set(this, [this, stageTime] {
            // With the clock at its end, the next pass of the loop finishes the stage in the usual
            // way. Clear comes last, as it drops this very handler.
            totalTimeStages = stageTime;
            OpponentSpawnController::OnBossRacerDead.Clear();
        });
    }

    bool offered = false;
    // The wait for the next frame is the loop's step, so it also follows a continue, and the stop
    // flag is tested after it.
    for (double oldTime = Time::PreciseNow(); !stopStageCoroutine; co_await NextFrame()) {
        totalTimeStages += float(Time::PreciseNow() - std::exchange(oldTime, Time::PreciseNow()));
        // The last share can slightly exceed 1: a frame that carries a 60-second stage to 60.3
        // reports 1.005.
        OnStageFillAmountChanged.SafeInvoke(totalTimeStages / stageTime);
        if (stageTime - totalTimeStages < ClosingSeconds)
            missions->_defaultInterval = 0;
        if (totalTimeStages < stageTime)
            continue;
        // The exchange stands last, so the offer is marked as used only when it is really made.
        // When the extra time runs out as well, the stage ends even if the missions are still
        // unfulfilled.
        if (missions->IsOverTakeOrNearMissMission() && !missions->IsMissionsSuccess() && !std::exchange(offered, true))
            co_await OfferExtraTime();
        else
            EndByClock();
    }
}

Routine StageController::OfferExtraTime()
{
    const auto ui = GamePlayUi::Instance();
    const auto finishLine = FinishLineObserver::Instance();
    TimeScaleController::SetTimeScale(0);
    finishLine->ResetValues();

    // Empty means undecided. The handlers share ownership of the answer, so it stays valid for
    // them even after this routine has ended.
    const auto granted = std::make_shared<std::optional<bool>>();
    const auto popup = ui->GetTimeOfferPopup();
    // Keeps an answer that is already there, so pressing no thanks after a completed ad does not
    // take the reward away.
    popup->OnPressedNoThanks.Set(this, [granted] { *granted = granted->value_or(false); });
    popup->OnCompletedRewardedAd.Set(this, [granted] { *granted = true; });
    popup->SetActive(true);
    co_await Until([&] { return granted->has_value(); });
    Destroy(popup->GetObject());

    if (!**granted) {
        // Time runs again before the stage ends, so the pit stop is not entered with the time
        // scale at zero.
        TimeScaleController::SetPreviousTimeScale();
        EndByClock();
        co_return;
    }

    const auto counted = std::make_shared<bool>(false);
    const auto countdown = ui->GetCountDownPanel();
    countdown->SetActive(true);
    countdown->StartCounter([counted] { *counted = true; });
    co_await Until([&] { return *counted; });
    // Applied only after the countdown. A 60-second stage goes back to about 45 seconds and then
    // runs to 60 again.
    totalTimeStages -= ExtraSeconds;
    finishLine->ResetValues();
    // The prediction now spans the granted 15 seconds instead of a quarter of the stage, which
    // would be 20 in an 80-second stage.
    finishLine->extraTime = ExtraSeconds;
    TimeScaleController::SetPreviousTimeScale();
    countdown->DestroyItself(1);
}

void StageController::EndByClock()
{
    StageStarted = false;
    stopStageCoroutine = true;
    // Called before the clock is zeroed, so that it still finds the time of the finished stage;
    // StageStarted is already false by then.
    EnterPitStop();
    totalTimeStages = 0;
}

std::string StageController::AnalyticsLevelName() const
{
    if (!ZorvathsProfile::IsOnboardingCompleted())
        return isOnbardingFinishedFirstStage ? "Level_2" : "Level_1";
    // The type of the first mission decides, so a stage needs at least one mission here once
    // onboarding is completed.
    if (const auto* boss = dynamic_cast<const ZorvathBossRaceMission*>(stageInfo.missionData.at(0).get()))
        return "Level_Boss_" + GameData::GetBossScriptableObject(boss->bossCarId)->bossName;
    return fmt::format("Level_{}", LevelProfile::CurrentLevel());
}

void StageController::SendGAEvent(Analytics::Progress status, std::string_view first, std::string_view second,
                                  int score)
{
    Analytics::Progression(status, first, second, score);
}

void StageController::SendStageStartEvent() const
{
    SendGAEvent(Analytics::Progress::Start, RaceType(), AnalyticsLevelName(), 0);
}

void StageController::SendCompletedEvent() const
{
    const auto missions = MissionControllerZorvaths::Instance();
    const auto coins = CoinCollector::Instance();
    int score = coins->GetCollectedCoinAmount();
    // Extras and place coins are added because the collected amount does not hold them yet: 120
    // collected, 15 extra and second place give 335. If the extras were paid out first and not
    // reset, they would count twice.
    if (ZorvathsProfile::IsOnboardingCompleted())
        score += coins->GetExtrasCoin() + GetOrderCoin();
    // Only a boss stage can be reported as failed; any other stage counts as complete even when
    // its missions were missed.
    const bool failed = missions->IsBossMission() && !missions->IsMissionsSuccess();
    SendGAEvent(failed ? Analytics::Progress::Fail : Analytics::Progress::Complete, RaceType(), AnalyticsLevelName(),
                score);
}
