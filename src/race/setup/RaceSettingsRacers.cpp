/*
 * Builds racers from car ids, levels and booster ids, and makes kept racers and event records
 * ready to race again. New racers start in NewOpponent, which dresses the car; the callers then
 * add boosters and the rival's name, flag and trophies. GetOpponentRacer draws that rival from the
 * leaderboard pool and leaves out those already in the field, so callers that fill a field pass it
 * along as it grows. Event racers take their rival from the given record instead.
 */
#include "race/setup/RaceSettings.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Collections.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "engine/base/Guid.h"
#include "events/EventRacerData.h"
#include "online/leaderboards/LeaderBoardController.h"
#include "race/setup/RaceBoosters.h"

namespace {

/// For a rival who has no name, or the player's own.
constexpr char AnonymousRival[] = "Rival";

/// The last entry is never drawn unless it is the only one. That is meant: it keeps a car's last skin and colour for
/// the player.
int RandomIndexButLast(size_t count)
{
    // The upper end is left out: of 5 entries the index is 0 to 3, and of a single entry it is 0.
    return Random::Range(0, int(count) - 1);
}

std::shared_ptr<LeaderboardRacerInfo> Renamed(LeaderboardRacerInfo rival)
{
    rival.racerName = AnonymousRival;
    return std::make_shared<LeaderboardRacerInfo>(std::move(rival));
}

// Works on a copy of the pool and strikes out, by pointer, the records that the other racers hold,
// so a rival already in the field is not drawn again. A pool with nothing left gives a blank
// record under the anonymous name, not a null.
std::shared_ptr<LeaderboardRacerInfo> DrawRival(const Racers& otherRacers)
{
    LeaderBoardController::Pool free = LeaderBoardController::tenThousundOpponents();
    for (const auto& other : otherRacers)
        std::erase(free, other->leaderboardRacerInfo);
    return free.empty() ? Renamed({}) : free[RandomIndexButLast(free.size())];
}

// Needs racerCarId to be set, since both lookups go by it. Replaces any skin that the car had.
void Dress(RacerCar& car)
{
    car.raceCarSkinSettings = RaceSettings::GetRandomSkinSettings(*GameData::RequiredCar(car.racerCarId));
    car.carConfig = &RaceSettings::GetRacerCarConfig(car.racerCarId);
}

std::shared_ptr<Racer> NewOpponent(std::string racerId, const std::string& carId, int carLevel)
{
    auto racer = std::make_shared<Racer>();
    racer->racerId = std::move(racerId);
    racer->racerCar.racerCarId = carId;
    racer->racerCar.carLevel = carLevel;
    Dress(racer->racerCar);
    return racer;
}

/// Without boosters, on the grid behind those already in the field.
Racer& LineUp(Racers& field, const std::string& carId, int carLevel)
{
    field.push_back(RaceSettings::GetOpponentRacer(carId, carLevel, {}, 1, field));
    // Set after the push, so that the size counts this racer too: the first gets 1, the second 2.
    field.back()->pollPosition = int(field.size());
    return *field.back();
}

std::vector<std::string> CollectedBoosterIds()
{
    std::vector<std::string> ids;
    for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
        if (booster.isCollected())
            ids.push_back(booster.boosterID);
    return ids;
}

// Gives every booster the same level, in place of the one from Records. Boosters of different
// levels therefore need a call each, as in CompleteEventRacer.
std::vector<PlayerBoosterData> BoostersAtLevel(const std::vector<std::string>& ids, int level)
{
    std::vector<PlayerBoosterData> boosters = RaceBoosters::Records(ids);
    for (PlayerBoosterData& booster : boosters)
        booster.boosterLevel = level;
    return boosters;
}

} // namespace

const CarConfig& RaceSettings::GetRacerCarConfig(const std::string& carId)
{
    return GameData::RequiredCar(carId)->GetCarConfig();
}

// Half the draws take the first skin outright, and the other half may still land on it. Of 4
// skins, the first comes up in 2 of 3 draws, the next two in 1 of 6 each, and the last not at all.
// A car without skins makes at() throw.
RacerCarSkinSettings RaceSettings::GetRandomSkinSettings(const CarPreset& car)
{
    const bool drawsSkin = Random::Range(0, 2) == 1;
    const CarSkin& skin = car.carSkins.at(drawsSkin ? RandomIndexButLast(car.carSkins.size()) : 0);
    return {skin.skinId, skin.isColorable ? RandomIndexButLast(car.carColors.size()) : 0};
}

RacerCarSkinSettings RaceSettings::GetDefaultSkin(const CarPreset& car)
{
    return {car.carSkins.at(0).skinId};
}

// Gives one to three boosters once RaceCount() is above 1: Sleep if the player has collected it,
// Turbo whether collected or not, and one more at random from the rest of the collection. An id
// without a preset is dropped.
std::vector<PlayerBoosterData> RaceSettings::GetRacerAbilities()
{
    if (PlayerProfile::RaceCount() <= 1)
        return {};

    Ids others = CollectedBoosterIds();
    Ids ids;
    // The erase both tests for the booster and removes it, so the random pick below cannot repeat
    // it.
    if (std::erase(others, RaceBoosters::Sleep) > 0)
        ids.push_back(RaceBoosters::Sleep);
    std::erase(others, RaceBoosters::Turbo);
    ids.push_back(RaceBoosters::Turbo);
    if (!others.empty())
        ids.push_back(ArrayExtensions::RandomChoice(others));

    std::vector<PlayerBoosterData> boosters;
    for (const std::string& id : ids)
        if (const auto preset = GameData::FindBooster(id))
            boosters.push_back(preset->GetabilityDefaultValue());
    return boosters;
}

// Leaves opponentProfile at its default, whereas GetEventRacer clears it; GetOpponentRacers does
// so itself after the call.
std::shared_ptr<Racer> RaceSettings::GetOpponentRacer(const std::string& carId, int carLevel, const Ids& boosterIds,
                                                      int boosterLevel, const Racers& otherRacers)
{
    auto racer = NewOpponent(Guid::New(), carId, carLevel);
    racer->AbilityDatas = BoostersAtLevel(boosterIds, boosterLevel);
    racer->leaderboardRacerInfo = DrawRival(otherRacers);
    return racer;
}

std::shared_ptr<Racer> RaceSettings::GetEventRacer(const EventRacerData& rival, const std::string& carId, int carLevel,
                                                   const Ids& boosterIds, int boosterLevel)
{
    auto racer = NewOpponent(rival.playerId, carId, carLevel);
    racer->AbilityDatas = BoostersAtLevel(boosterIds, boosterLevel);
    racer->leaderboardRacerInfo =
        std::make_shared<LeaderboardRacerInfo>(rival.playerName, rival.playerFlag, rival.playerTrophy);
    racer->opponentProfile.clear();
    return racer;
}

// Changes the racers in place through their shared pointers, so other holders see the new ids,
// skins and rivals. Car, level and boosters stay as they were. The grid position goes back to 0,
// for the caller to assign.
Racers RaceSettings::CompleteRacers(Racers racers)
{
    for (const auto& racer : racers) {
        racer->racerId = Guid::New();
        racer->pollPosition = 0;
        Dress(racer->racerCar);

        // Renamed on a copy, since the record may be the pool's own.
        auto& rival = racer->leaderboardRacerInfo;
        // The whole list is passed, so records drawn earlier in this loop are left out too. A
        // newly drawn record still goes through the name test below.
        if (!rival)
            rival = DrawRival(racers);
        if (rival->racerName == PlayerProfile::RealName())
            rival = Renamed(*rival);
    }
    return racers;
}

Racers RaceSettings::CompleteEventRacer(const std::vector<EventRaceProfileData>& records)
{
    Racers field;
    for (const EventRaceProfileData& kept : records) {
        const EventRacerData rival{kept.racerId, kept.opponentName, kept.opponentFlag, kept.opponentTrophy};
        Racer& racer = *field.emplace_back(GetEventRacer(rival, kept.racerCarId, kept.racerCarLevel, {}, 1));
        racer.pollPosition = kept.pollPosition;
        for (const auto& [id, level] : kept.booosterPairs)
            std::ranges::move(BoostersAtLevel({id}, level), std::back_inserter(racer.AbilityDatas));
    }
    return field;
}

Racers RaceSettings::GetTutorialOpponentRacersFromCarId(const Ids& carIds)
{
    Racers field;
    for (const std::string& carId : carIds) {
        Racer& racer = LineUp(field, carId, 1);
        // LineUp has dressed the car in a random skin; the first skin takes its place.
        racer.racerCar.raceCarSkinSettings = GetDefaultSkin(*GameData::RequiredCar(carId));
        racer.AbilityDatas = GetRacerAbilities();
    }
    return field;
}

// Each car needs an entry in carLevels and in boosterLevels, and each inner list needs one for
// every booster dealt, or at() throws. Levels go by slot, not by booster: {2, 5} gives level 2 to
// whichever booster the shuffle puts first.
Racers RaceSettings::GetOpponentRacersFromCarIdWithLevel(const Ids& carIds, const std::vector<int>& carLevels,
                                                         const std::vector<std::vector<int>>& boosterLevels)
{
    Racers field;
    for (size_t i = 0; i < carIds.size(); ++i) {
        Racer& racer = LineUp(field, carIds[i], carLevels.at(i));
        Ids ids = ExtensionMethods::ShakeElements(CollectedBoosterIds());
        // Without the min, a short collection would be padded with empty ids.
        ids.resize(std::min(ids.size(), RaceBoosters::Slots));
        racer.AbilityDatas = RaceBoosters::Records(ids);
        for (size_t slot = 0; slot < racer.AbilityDatas.size(); ++slot)
            racer.AbilityDatas[slot].boosterLevel = boosterLevels.at(i).at(slot);
    }
    return field;
}
