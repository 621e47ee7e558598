/*
 * Builds the race records from the player's choices, which are held in static fields. A builder
 * makes the player's racer first and adds the opponents next; where it also hands out grid
 * positions, it does so after that, because the positions depend on the size of the field. League
 * data and coin amounts come from RaceSettings, so selectedLeague has to be set before a league,
 * event-league or scripted race is built. League opponents are also stored in the profile, to be
 * used again when the player leaves and returns. Trophies and past finishing places decide whether
 * an accepted league race gets a free draw of the grid or an easy start.
 */
#include "race/setup/RaceSetupSettings.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Collections.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "engine/base/Guid.h"
#include "engine/base/Lists.h"
#include "engine/base/Text.h"
#include "leagues/RegimeProfile.h"
#include "online/leaderboards/LeaderboardRacerInfo.h"
#include "race/setup/RaceBoosters.h"
#include "race/setup/RaceProfile.h"
#include "race/setup/RaceSettings.h"

#include <numeric>

namespace {

using Setup = RaceSetupSettings;

/// More than a road or event race ever gets.
constexpr int RoadOpponentsAsked = 10;
// One less than the six places that GetEventRacers can fill.
constexpr size_t EventOpponents = 5;
/// Below this trophy level the player is given the easy start.
constexpr int SeasonedLevel = 3;
constexpr int EasyStartPosition = 3;
// Inclusive: a car with 0, 1 or 2 races behind it still counts as new.
constexpr int RacesToLearnACar = 2;
constexpr int LastPodiumPlace = 3;
constexpr int RacesOffThePodium = 3;
constexpr int RacesWithoutAWin = 5;

constexpr char TutorialCarId[] = "s_9";
constexpr int TutorialPosition = 2;
constexpr int TutorialOpponents = 2;
/// What the set-up screen shows after the scripted race.
constexpr int RacersAfterTutorial = 4;

const StoredList usedBoosters{Setup::UsedBoosterAtLeagues, '+'};

// Turns a missing car into an exception here, so the builders can use the result without a test.
PlayerCarData SelectedCar()
{
    const auto car = PlayerProfile::GetPlayerCarData(Setup::selectedCarId);
    if (!car)
        throw std::invalid_argument("No car has the id " + Setup::selectedCarId);
    return *car;
}

// Makes the parts that selected and scripted races share. The trophies shown for the player are
// those of the street regime, whichever regime is raced.
std::shared_ptr<RaceInfo> NewRace(const std::string& carId, int carLevel, RacerCarSkinSettings skin)
{
    auto player = std::make_shared<Racer>();
    player->racerId = Guid::New();
    player->leaderboardRacerInfo =
        std::make_shared<LeaderboardRacerInfo>(PlayerProfile::CencoredRealName(), PlayerProfile::FlagName(),
                                               RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId));
    player->racerCar = {carId, &GameData::GetCarConfigWithId(carId), carLevel, std::move(skin)};

    auto race = std::make_shared<RaceInfo>();
    race->playerRace = std::move(player);
    race->raceResultExperience = RaceSettings::GetRacersExperiences();
    race->lootOpened = true;
    return race;
}

/// The player in the selected car on the selected tracks, as yet alone and without boosters.
std::shared_ptr<RaceInfo> SelectedRace()
{
    const PlayerCarData car = SelectedCar();
    // The profile keeps the colour index as text; text that is not a number falls back to colour
    // 0.
    auto race = NewRace(car.carId, car.carLevel, {car.currentSkinId, Text::ParseInt(car.currentColorId).value_or(0)});
    race->tracks = Setup::selectedTracks;
    race->racerCount = Setup::racerCount;
    return race;
}

std::shared_ptr<RaceInfo> SelectedLeagueRace()
{
    auto race = SelectedRace();
    // Added one id at a time, so the boosters stand in the order in which they were selected.
    for (const std::string& id : Setup::selectedAbilityIds)
        std::ranges::move(RaceBoosters::Records({id}), std::back_inserter(race->playerRace->AbilityDatas));
    race->selectedGainAmount = RaceSettings::selectedLeague->gainAmounts;
    return race;
}

bool IsInRegime(const std::shared_ptr<Racer>& racer)
{
    return std::ranges::count(Setup::selectedRegime->AvailableCars(), racer->racerCar.racerCarId, &CarPreset::m_CarId);
}

/// Backing out of the set-up does not buy another draw: the field is kept for as long as it fits the race.
Racers LeagueOpponents(const Racer& player)
{
    // The stored field is used again only if the flag is set, the car is the same, the number of
    // opponents matches and each of their cars is still in the regime. With racerCount 6 five
    // opponents are kept; a change to 4 asks for three, so a new field is drawn and stored over
    // the old one. The draw uses RaceSettings::selectedRegime and the test Setup::selectedRegime,
    // so both have to be the same regime.
    const LeagueData& league = *RaceSettings::selectedLeague;
    const std::string& regimeId = Setup::selectedRegime->regimeId;
    const std::string& carId = player.racerCar.racerCarId;
    const int count = Setup::racerCount - 1;

    if (PlayerProfile::IsLastBetLeft(regimeId, league.LeagueName) &&
        PlayerProfile::LastSelectedCarLeftedBet(regimeId, league.LeagueName) == carId) {
        Racers kept = PlayerProfile::GetOpponentFromLeftedBet(regimeId, league.LeagueName);
        // The size test also turns away an empty field, which is what GetOpponentRacers stores
        // when no car fits the league.
        if (int(kept.size()) == count && std::ranges::all_of(kept, IsInRegime))
            return RaceSettings::CompleteRacers(std::move(kept));
    }

    Racers drawn = RaceSettings::GetOpponentRacers(player, league.LeagueLevel, count, league.leagueCarTypes);
    PlayerProfile::SetOpponentFromLeftedBet(regimeId, league.LeagueName, drawn);
    PlayerProfile::SetSelectedCarLeftedBet(regimeId, league.LeagueName, carId);
    PlayerProfile::SetLastBetLeft(regimeId, league.LeagueName, true);
    return drawn;
}

// Handles three cases. An accepted race of a seasoned player who is not doing badly gets a random
// grid, player included. Other accepted races put the player third, except an unseasoned player's
// when RaceCount() is 1. A race not yet accepted keeps polePosition as it stands, and the
// opponents get the remaining places.
void FormLeagueGrid(const RaceInfo& race)
{
    const RegimeData regime = RegimeProfile::GetRegimeData(Setup::selectedRegime->regimeId);
    const bool seasoned = RegimeProfile::GetRegimeTrophyLevel(regime.regimeTrophy) >= SeasonedLevel;

    // Passing null leaves out the test for a car that is new to the player, so that alone does not
    // bring the easy start.
    if (Setup::acceptedRace && seasoned && !Setup::IsBasicEnemies(nullptr)) {
        Setup::AssignPollPositions(race.GetAllRacers());
        // Written back so that the shared setting agrees with the position just drawn.
        Setup::polePosition = race.playerRace->pollPosition;
        return;
    }
    // The race after the scripted one keeps the position that its lesson has shown.
    if (Setup::acceptedRace && (seasoned || PlayerProfile::RaceCount() != 1))
        Setup::polePosition = EasyStartPosition;
    race.playerRace->pollPosition = Setup::polePosition;
    Setup::AssignPolePositionsAccepted(Setup::polePosition, race.opponentRacers);
}

// Outside the tutorial, two opponents are drawn as for a league race and the grid is random. In
// the tutorial, the cars and the order are fixed.
void AddTutorialOpponents(RaceInfo& race, const LeagueData& league)
{
    if (!RaceSettings::IsTutorial()) {
        race.opponentRacers = RaceSettings::GetOpponentRacers(*race.playerRace, league.LeagueLevel, TutorialOpponents,
                                                              league.leagueCarTypes);
        Setup::AssignPollPositions(race.GetAllRacers());
        return;
    }
    race.opponentRacers = RaceSettings::GetTutorialOpponentRacersFromCarId({"s_5", "s_12"});
    race.playerRace->pollPosition = TutorialPosition;
    // Makes room for the player: the opponents were lined up at 1 and 2, so the second moves to 3
    // and the player stands between them.
    for (const auto& opponent : race.opponentRacers)
        if (opponent->pollPosition >= TutorialPosition)
            ++opponent->pollPosition;
}

// Puts a new record in place of the drawn rival instead of editing it, since that one may belong
// to the leaderboard pool. Leaves isBossRacer as it was.
void CastAsGuide(Racer& racer)
{
    const auto guide = racer.bossScriptableObject = GameData::GetRuzoveBossData();
    racer.leaderboardRacerInfo =
        std::make_shared<LeaderboardRacerInfo>(guide->bossName, guide->bossFlag, guide->bossTrophy);
}

// False for a car that the profile does not have, and for a common car however few its races.
bool IsNewToItsCar(const RaceInfo& race)
{
    const auto car = PlayerProfile::GetPlayerCarData(race.playerRace->racerCar.racerCarId);
    return car && car->raceCount <= RacesToLearnACar && car->CarRarity != CarRarity::Common;
}

// True if the first three places are all below the podium, or if there are at least five places
// and no win among them. Places 4, 6, 5 have a minimum of 4 and count as bad; 4, 3, 6 do not.
bool IsDoingBadly()
{
    const std::vector<int> places = PlayerProfile::RaceStates();
    // Also keeps the three-entry range below from running past the end of the list.
    if (int(places.size()) < RacesOffThePodium)
        return false;
    return *std::min_element(places.begin(), places.begin() + RacesOffThePodium) > LastPodiumPlace ||
           (int(places.size()) >= RacesWithoutAWin && !Lists::Contains(places, 1));
}

} // namespace

// Asks for more opponents than GetEventRacers has places, so its own limit of six applies. Grid
// positions stay at 0 here.
std::shared_ptr<RaceInfo> RaceSetupSettings::GetEndlessEventRaceData(const std::shared_ptr<LeagueData>&)
{
    using enum CarType;
    auto race = SelectedRace();
    race->opponentRacers =
        RaceSettings::GetEventRacers({Drift, Offroad, Race, Street}, SelectedCar(), RoadOpponentsAsked);
    return race;
}

std::shared_ptr<RaceInfo> RaceSetupSettings::GetSelectedLoot()
{
    auto race = SelectedLeagueRace();
    race->opponentRacers = LeagueOpponents(*race->playerRace);
    FormLeagueGrid(*race);
    return race;
}

// The opponents' car types come from eventLeague, but the coin amounts come from
// RaceSettings::selectedLeague. If all six places are filled, the cut leaves three rivals from the
// near speed window and two from the wide one.
std::shared_ptr<RaceInfo> RaceSetupSettings::GetEventSelectedLoot(const LeagueData& eventLeague)
{
    auto race = SelectedLeagueRace();
    race->opponentRacers = RaceSettings::GetEventRacers(eventLeague.leagueCarTypes, SelectedCar(), RoadOpponentsAsked);
    // The nearest in speed come first; the grid's six rows hold the player and five of them.
    if (race->opponentRacers.size() > EventOpponents)
        race->opponentRacers.resize(EventOpponents);
    // Comes after the cut, so that the positions run from 1 without a gap.
    AssignPollPositions(race->GetAllRacers());
    return race;
}

std::shared_ptr<RaceInfo> RaceSetupSettings::GetTutorialRaceInfo()
{
    const LeagueData& league = *RaceSettings::selectedLeague;
    // Changes the shared setting for the screen that follows; this race sets its own count of 3
    // below.
    racerCount = RacersAfterTutorial;

    auto race = NewRace(TutorialCarId, 1, RaceSettings::GetDefaultSkin(*GameData::FindCar(TutorialCarId)));
    auto& boosters = race->playerRace->AbilityDatas;
    boosters = RaceBoosters::Records({RaceBoosters::Turbo, RaceBoosters::Slick, RaceBoosters::Sleep});
    std::vector<std::string> boosterIds;
    std::ranges::transform(boosters, std::back_inserter(boosterIds), &PlayerBoosterData::boosterID);
    SaveUsedBoosters(boosterIds);

    race->tracks = {{league.leagueTracks.at(0), 1}};
    race->WeatherStates = {WeatherState::Dry};
    race->SetRaceModes();
    race->racerCount = TutorialOpponents + 1;
    race->targetRaceCount = 1;
    race->selectedGainAmount = league.gainAmounts;

    AddTutorialOpponents(*race, league);
    // The first opponent becomes the guide, who starts at the front in the tutorial. at() throws
    // if the draw found no opponents.
    CastAsGuide(*race->opponentRacers.at(0));
    return race;
}

// Shuffles a copy of the list and writes through the shared pointers, so the caller's order of
// racers stays as it was.
void RaceSetupSettings::AssignPollPositions(const Racers& racers)
{
    int position = 0;
    for (const auto& racer : ExtensionMethods::ShakeElements(racers))
        racer->pollPosition = ++position;
}

// Expects playerPosition to lie between 1 and the number of opponents plus one. With five
// opponents and the player at 3, the others share 1, 2, 4, 5 and 6. A position outside that range
// removes nothing, and one place on the grid then goes unused.
void RaceSetupSettings::AssignPolePositionsAccepted(int playerPosition, const Racers& opponents)
{
    std::vector<int> positions(opponents.size() + 1);
    std::iota(positions.begin(), positions.end(), 1);
    std::erase(positions, playerPosition);
    ExtensionMethods::Shuffle(positions);
    for (size_t i = 0; i < opponents.size(); ++i)
        opponents[i]->pollPosition = positions[i];
}

// A null race skips the first test, and so does a boss league. The last test looks at the highest
// level reached in the street regime, whichever regime is raced.
bool RaceSetupSettings::IsBasicEnemies(const RaceInfo* race)
{
    return (race && !RaceSettings::selectedLeague->isBoss && IsNewToItsCar(*race)) || IsDoingBadly() ||
           RegimeProfile::GetRegimeData(GameData::StreetRegimeId).regimeReachedMaxLevel < SeasonedLevel;
}

void RaceSetupSettings::SaveUsedBoosters(const std::vector<std::string>& boosterIds)
{
    usedBoosters.Set(boosterIds);
}

std::vector<std::string> RaceSetupSettings::GetUsedBoosters()
{
    return usedBoosters.Get();
}

OrderedMap<int, std::vector<int>> RaceSetupSettings::GetStackGainAmount(int playerPosition, int playerCoin)
{
    auto gains = GameData::GetGainAmounts(playerPosition, playerCoin);
    std::sort(gains.begin(), gains.end());
    return gains;
}

// Copies the current choices into a plain record, with tracks by name and laps instead of by
// pointer. Needs selectedRegime to be set.
RaceSetupSettingsData RaceSetupSettings::GetRaceSetupSettingsCurrent()
{
    RaceSetupSettingsData data;
    data.regimeName = selectedRegime->regimeName;
    data.selectedCarId = selectedCarId;
    data.racerCount = racerCount;
    data.polePosition = polePosition;
    for (const auto& [track, laps] : selectedTracks)
        data.tracksOfLeague.push_back({track->TrackName(), laps});
    return data;
}
