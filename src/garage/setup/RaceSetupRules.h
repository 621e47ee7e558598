#pragma once

#include <memory>
#include <string>
#include <vector>

struct LeagueData;
struct PlayerCarData;

/// The rules of a league race's set-up that the screens share: which cars fit, how the hand-over is filled, how a
/// booster goes into a slot and how a pole is drawn.
namespace RaceSetupRules {

/// Marks every booster without a count as the player's.
void CollectNonCountables();

/// The normal leagues' set-up at the league the player played last, in the street regime.
void OpenNormalLeagues();

/// Stores the set-up as it stands for RaceSettings::selectedLeague, not accepted: a kill before the race is accepted
/// comes back to the same choices.
void SaveNotAccepted();

/// 3 for a boss league, whose races mostly take its boss track instead; for a normal league 1 up to the sixth, 3 after
/// it.
int TrackCountOf(const LeagueData& league);
/// The player's owned cars, in record order, that share a type with the league.
std::vector<PlayerCarData> FittingCars(const LeagueData& league);
/// The cars the car chooser offers: fitting, of the selected regime, by rarity (stable).
std::vector<PlayerCarData> OfferedCars();

/// Fills RaceSettings and RaceSetupSettings for RaceSettings::selectedLeague, one of `leagueDatas`.
void PrepareRace(const std::vector<std::shared_ptr<LeagueData>>& leagueDatas);

/// The booster list with `booster` in `slot`; a booster that another slot holds swaps with the slot's own. Each id
/// stays at its own slot's index.
std::vector<std::string> PutBooster(std::vector<std::string> ids, int slot, const std::string& booster);

/// A qualify-again pole: strictly better than `pole` (1 stays 1); in a boss league one place better.
int BetterPole(int pole, bool boss);

} // namespace RaceSetupRules

struct CarConfig;
class Material;
struct Racer;

/// A car's shown figures at a level.
struct CarStats {
    int speed = 0;
    int acceleration = 0;
    std::string handling;
    float handlingSlider = 0;
};

namespace RaceSetupRules {

/// With `config` null, the preset's own.
CarStats StatsOf(const std::string& carId, int level, const CarConfig* config = nullptr);

/// A racer's car picture in its paint, for the interface; null when the picture shows as it is.
std::shared_ptr<Material> RacerPicturePaint(const std::string& carId, const std::string& skinId, int colorId);

/// How a rival's car compares with the player's on the qualifying grid: 1 faster, -1 slower, 0 as fast. Both are
/// measured by the torque they race with, by which the rivals are chosen too.
int SpeedMark(const Racer& rival, const Racer& player);

/// Bars are filled to a figure over these.
constexpr float SpeedBarTop = 500;
constexpr float AccelerationBarTop = 700;

} // namespace RaceSetupRules
