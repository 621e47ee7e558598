#include "race/setup/RaceSettings.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Collections.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/racing/RegimeSettings.h"
#include "engine/base/Guid.h"
#include "events/EventRacerData.h"
#include "online/leaderboards/LeaderBoardController.h"
#include "race/setup/RaceBoosters.h"

#include <map>
#include <ranges>

namespace {

/// How much faster than the player's an opponent's racing speed may be, both ends included.
struct SpeedWindow {
    int least;
    int most;
};

constexpr SpeedWindow LeagueWindow{-39, 9};
constexpr SpeedWindow NearWindow{-5, 30};
constexpr SpeedWindow WideWindow{-29, 29};
constexpr SpeedWindow RoadField[] = {NearWindow, NearWindow, NearWindow, WideWindow, WideWindow, WideWindow};

/// The speed of the torque that a car races with at a level, which grows four times as fast as the garage's shown
/// torque: a rival matched on the shown figure would be a cheap car at a high level that leaves the player behind.
int RacingSpeed(const std::string& carId, int level)
{
    RacerCar car;
    car.racerCarId = carId;
    car.carLevel = level;
    return GameData::GetCarSpeed(float(car.RealTorque()));
}

/// Kept for the process, because a speed needs the car's template.
const std::vector<CarLevelSpeed>& SpeedsOf(const std::string& carId)
{
    static std::map<std::string, std::vector<CarLevelSpeed>> allCarssOfSpeed;
    std::vector<CarLevelSpeed>& speeds = allCarssOfSpeed[carId];
    if (speeds.empty())
        speeds = RaceSettings::GetAllSpeedOfCarsLevel(carId);
    return speeds;
}

/// The cars that an opponent may drive, at each of their levels, measured against the player's.
class Candidates {
public:
    Candidates(const std::vector<CarType>& carTypes, const PlayerCarData& playerCar)
        : playerSpeed(RacingSpeed(playerCar.carId, playerCar.carLevel))
    {
        for (const auto& car : RaceSettings::selectedRegime->AvailableCars())
            if (!car->isPlayerBossCar && std::ranges::find_first_of(car->carTypes, carTypes) != car->carTypes.end())
                cars.push_back(SpeedsOf(car->CarID()));
    }

    bool IsEmpty() const { return cars.empty(); }

    /// Each car that fits, once, at a random level that fits; in random order.
    std::vector<CarLevelSpeed> Draw(SpeedWindow window)
    {
        std::vector<CarLevelSpeed> drawn;
        ExtensionMethods::Shuffle(cars);
        for (auto& levels : cars) {
            ExtensionMethods::Shuffle(levels);
            const auto fitting = std::ranges::find_if(levels, [&](const CarLevelSpeed& car) {
                return Lead(car) >= window.least && Lead(car) <= window.most;
            });
            if (fitting != levels.end())
                drawn.push_back(*fitting);
        }
        return drawn;
    }

    CarLevelSpeed Nearest() const
    {
        const auto all = cars | std::views::join;
        return *std::ranges::min_element(all, {}, [&](const CarLevelSpeed& car) { return std::abs(Lead(car)); });
    }

private:
    int Lead(const CarLevelSpeed& car) const { return car.speed - playerSpeed; }

    int playerSpeed;
    std::vector<std::vector<CarLevelSpeed>> cars;
};

std::vector<std::string> BoostersOpenAt(int leagueLevel)
{
    std::vector<std::string> ids;
    for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
        if (booster.collectableLevel <= leagueLevel)
            ids.push_back(booster.boosterID);
    return ids;
}

/// The turbo is always among them.
std::vector<std::string> DrawBoosters(std::vector<std::string> ids)
{
    ExtensionMethods::Shuffle(ids);
    std::ranges::stable_partition(ids, [](const std::string& id) { return id == RaceBoosters::Turbo; });
    ids.resize(std::min(ids.size(), RaceBoosters::Slots));
    return ids;
}

} // namespace

std::vector<CarLevelSpeed> RaceSettings::GetAllSpeedOfCarsLevel(const std::string& carId)
{
    std::vector<CarLevelSpeed> speeds;
    for (int level = 1; level <= GameData::MaximumCarLevel(); ++level)
        speeds.push_back({carId, RacingSpeed(carId, level), level});
    return speeds;
}

Racers RaceSettings::GetOpponentRacers(const Racer& player, int leagueLevel, int count,
                                       const std::vector<CarType>& carTypes)
{
    Log::Debug("Opponent Range Fixed");
    Candidates candidates(carTypes, PlayerProfile::GetPlayerCarData(player.racerCar.racerCarId).value());
    if (candidates.IsEmpty()) {
        Log::Error("No car of {} has a type that this league admits", selectedRegime->regimeName);
        return {};
    }

    const Ids boosterIds = BoostersOpenAt(leagueLevel);
    Racers field;
    while (int(field.size()) < count) {
        std::vector<CarLevelSpeed> cars = candidates.Draw(LeagueWindow);
        if (cars.empty())
            cars.push_back(candidates.Nearest());
        for (const CarLevelSpeed& car : cars | std::views::take(count - int(field.size()))) {
            field.push_back(GetOpponentRacer(car.carId, car.carLevel, DrawBoosters(boosterIds), 1, field));
            field.back()->opponentProfile.clear();
        }
    }
    return field;
}

Racers RaceSettings::GetEventRacers(const std::vector<CarType>& carTypes, const PlayerCarData& playerCar, int count)
{
    const auto rivals = ExtensionMethods::ShakeElements(LeaderBoardController::tenThousundOpponents());
    const int places = std::min({count, int(rivals.size()), int(std::size(RoadField))});

    Candidates candidates(carTypes, playerCar);
    Racers field;
    for (int place = 0; place < places; ++place) {
        const std::vector<CarLevelSpeed> cars = candidates.Draw(RoadField[place]);
        if (cars.empty())
            continue;
        const EventRacerData rival{Guid::New(), rivals[place]->racerName, rivals[place]->flag, rivals[place]->trophy};
        field.push_back(GetEventRacer(rival, cars.front().carId, cars.front().carLevel, {}, 1));
    }
    return field;
}
