#include "playtest/FairPlayer.h"

#include "core/profile/PlayerProfile.h"
#include "core/profile/ZorvathsProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/ui/UiQuery.h"
#include "garage/GarageView.h"
#include "menu/hub/LevelProfile.h"
#include "menu/hub/RaceView.h"
#include "missions/stage/MissionControllerZorvaths.h"
#include "playtest/Frames.h"
#include "playtest/Hand.h"
#include "playtest/Target.h"
#include "race/flow/GameController.h"
#include "race/setup/Racer.h"
#include "race/spawn/SpawnPoint.h"
#include "race/stage/CoinCollector.h"
#include "race/stage/StageController.h"
#include "vehicles/physics/CarController.h"

namespace {

constexpr float LongestRace = 400;
constexpr float ReadingSeconds = 0.5f;
/// About five races' pay.
constexpr int CoinsWorthWaitingFor = 2000;

/// What is pressed on a screen between races, in order of preference. Any other screen gets Return.
constexpr std::array Choices{"CloseSettings", "ClaimGift", "GiveUp", "DeclineRestart", "GarageBack", "RaceButton"};

bool Reachable(const char* name)
{
    return Target(name).Point().has_value();
}

bool Tap(const char* name)
{
    const auto point = Target(name).Point();
    if (point) {
        Hand::Press(*point);
        Frames::RunSeconds(2 * ReadingSeconds);
    }
    return point.has_value();
}

const char* GoalOf(const MissionInfo& stage)
{
    return stage.isBossRace                                      ? "boss"
           : stage.isOnboardingFirst || stage.isOnboardingSecond ? "finish"
           : stage.targetNearMissCount > 0                       ? "near-miss"
           : stage.targetOverTakeCount > 0                       ? "overtake"
           : stage.haveTime                                      ? "hold"
                                                                 : "place";
}

/// Not every goal ranks the cars.
long PlaceOnTheRoad()
{
    const float playerZ = GameController::PlayerCar()->Position().z;
    return std::ranges::count_if(GameController::AllCars(),
                                 [&](const auto& car) { return car && car->Position().z >= playerZ; });
}

PlayerCarData CarOnShow()
{
    return PlayerProfile::GetPlayerCarData(SpawnPoint::currentSelectedCarId()).value();
}

/// 0 when it is owned.
int PriceOf(const PlayerCarData& car)
{
    return car.isCollected() ? 0 : GameData::FindCar(car.carId)->coinAmountForBuy;
}

bool CanUpgrade(int level, int coins)
{
    return level < GameData::ZorvathCarMaximumLevel() && coins >= GameData::GetCoinAmountThisLevel(level);
}

/// The torque that those coins would give it, with its price paid and the rest spent on upgrades; 0 when out of reach.
int TorqueFor(const PlayerCarData& car, int coins)
{
    coins -= PriceOf(car);
    if (coins < 0 || (car.isPlayerBossCar && !GarageView::IsBossBeat(car.carId)))
        return 0;
    RacerCar tuned{.racerCarId = car.carId, .carLevel = car.carLevel};
    for (; CanUpgrade(tuned.carLevel, coins); ++tuned.carLevel)
        coins -= GameData::GetCoinAmountThisLevel(tuned.carLevel);
    return tuned.RealTorque();
}

/// The car that makes the most of those coins; of equals, the cheapest.
PlayerCarData BestCarFor(int coins)
{
    return std::ranges::max(GameData::AllPlayerCarData(), {},
                            [&](const PlayerCarData& car) { return std::pair(TorqueFor(car, coins), -PriceOf(car)); });
}

} // namespace

void FairPlayer::Play(int races)
{
    StageController::OnStageCompleted.Add(this, &FairPlayer::Report);
    while (racesPlayed < races) {
        const double deadline = Time::PreciseRealNow() + LongestRace;
        hasShopped = false;
        for (const int before = racesPlayed; racesPlayed == before;) {
            if (Time::PreciseRealNow() > deadline)
                throw std::runtime_error("the player is stuck");
            if (!StageController::IsStageRunning() || Time::Scale() < 0.5f)
                PassScreen();
            else if (idle)
                Frames::RunSeconds(ReadingSeconds);
            else
                driver.Act();
        }
    }

    // A race counts only once its result has been booked.
    const double deadline = Time::PreciseRealNow() + LongestRace;
    while (!Reachable("RaceButton") && !Reachable("GarageBack") && !Reachable("ClaimGift") &&
           !Reachable("SwipePanel")) {
        if (Time::PreciseRealNow() > deadline)
            throw std::runtime_error("the player is stuck");
        PassScreen();
    }
}

void FairPlayer::Report()
{
    ++racesPlayed;
    const auto stage = StageController::Instance();
    fmt::print("race level={} goal={} won={:d} place={}\n",
               ZorvathsProfile::IsOnboardingCompleted() ? LevelProfile::CurrentLevel() : 0,
               GoalOf(stage->stageInfo.missionInfo), MissionControllerZorvaths::Instance()->IsMissionsSuccess(),
               PlaceOnTheRoad());
}

void FairPlayer::PassScreen()
{
    if (!idle && !hasShopped && Reachable("GarageBack"))
        return Shop();
    if (!idle && !hasShopped && Reachable("RaceButton") && Tap("GarageButton"))
        return;
    if (idle && Tap("DeclineTime"))
        return;
    if (std::ranges::any_of(Choices, Tap))
        return;
    // The steering lesson allows one arrow at a time. An offer that is to be declined shows its way out a moment late.
    if (Reachable("LeftArrow") != Reachable("RightArrow"))
        Hand::PressKey(Reachable("LeftArrow") ? Key::Left : Key::Right);
    else if (!Tap("SwipePanel") && !Target("RestartStage").IsShown() && !(idle && Target("TakeTime").IsShown()))
        Hand::PressKeyIfItActs(Key::Return);
    if (!StageController::IsStageRunning())
        Frames::RunSeconds(ReadingSeconds);
}

void FairPlayer::Shop()
{
    hasShopped = true;
    // It saves for a better car that is a few races away, except on the eve of a boss race.
    const int coins = CoinCollector::Coin();
    const bool bossIsNext = LevelProfile::CupCount() >= RaceView::CupsForBossRace;
    const PlayerCarData wanted = BestCarFor(bossIsNext ? coins : coins + CoinsWorthWaitingFor);
    if (PriceOf(wanted) > coins)
        return;

    for (size_t steps = 0; CarOnShow().carId != wanted.carId && steps < 2 * GameData::AllAvailableCars().size();
         ++steps) {
        Hand::PressKey(Key::Right);
        Frames::RunSeconds(ReadingSeconds);
    }
    Frames::RunSeconds(2 * ReadingSeconds);
    if (Tap("BuyButton"))
        Frames::RunUntil([] { return Reachable("UpgradeButton"); }, 5);
    for (int before = 0; before != CoinCollector::Coin() && CanUpgrade(CarOnShow().carLevel, CoinCollector::Coin());) {
        before = CoinCollector::Coin();
        Tap("UpgradeButton");
    }
}
