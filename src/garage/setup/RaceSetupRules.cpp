/*
 * Fills the shared race selection in RaceSettings and RaceSetupSettings for the league in
 * RaceSettings::selectedLeague, which has to be set first. PrepareRace is the centre: it restores
 * a stored set-up as far as it still fits the league, or draws a new one, and then settles the
 * boosters. SaveNotAccepted writes the current choices back, and the next PrepareRace for that
 * league reads them. The car chooser uses the same fitting test as PrepareRace, so both agree on
 * which cars may race. The remaining functions are small calculations for slots, poles and shown
 * figures.
 */
#include "garage/setup/RaceSetupRules.h"

#include "core/profile/PlayerCarData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/boosters/BoosterTimers.h"
#include "data/cars/CarPreset.h"
#include "data/events/EventData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "garage/PicturePaint.h"
#include "leagues/select/RaceTypeSelectionScreen.h"
#include "menu/frame/MenuController.h"
#include "race/league/LeagueRaceStart.h"
#include "race/setup/RaceProfile.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race/setup/Racer.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "vehicles/physics/CarController.h"

#include <algorithm>

namespace RaceSetupRules {
namespace {

// Compared with a zero-based index, so 5 is the sixth normal league.
constexpr int LastShortLeague = 5;
constexpr int BossLaps = 3;

// One type in common is enough. An empty list on either side shares nothing.
bool SharesType(const std::vector<CarType>& types, const LeagueData& league)
{
    return std::ranges::any_of(types, [&](CarType type) { return Lists::Contains(league.leagueCarTypes, type); });
}

// A league that is not a normal one gives -1. Callers compare the result with LastShortLeague, so
// -1 counts as a short league there.
int NormalIndexOf(const LeagueData& league)
{
    // Kept in a local so that the found position and begin() belong to the same list.
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    const auto at = std::ranges::find(normal, league.leagueId, &LeagueData::leagueId);
    return at == normal.end() ? -1 : static_cast<int>(at - normal.begin());
}

std::optional<PlayerCarData> KnownCar(const std::string& carId)
{
    // An empty id stands for no car chosen and is answered without asking the profile.
    if (carId.empty())
        return std::nullopt;
    return PlayerProfile::GetPlayerCarData(carId);
}

/// The stored car when it is known, fits, and (when asked) is owned.
std::string StoredOrFirst(const std::string& storedId, const LeagueData& league, bool mustOwn)
{
    const auto fitting = FittingCars(league);
    // Comes before the stored car is looked at: with no owned car that fits, the result is empty
    // even when mustOwn is false. RaceSetupScreen takes an empty id as the sign to show its car
    // popup instead of a race.
    if (fitting.empty())
        return {};
    if (const auto car = KnownCar(storedId);
        car && SharesType(car->CarTypes(), league) && (!mustOwn || car->carCollectedAmount >= 1))
        return car->carId;
    return fitting.front().carId;
}

// A boss race is one track, the league's first, whatever TrackCountOf says. A league without
// tracks gives an empty list.
std::vector<RaceTrack> BossTracks(const LeagueData& league)
{
    if (league.leagueTracks.empty())
        return {};
    return {RaceTrack{league.leagueTracks.front(), BossLaps}};
}

// A single drift track turns the whole race into a drift race. Entries without a track are passed
// over, and an empty list is a normal race.
RaceMode ModeOf(const std::vector<RaceTrack>& tracks)
{
    return std::ranges::any_of(tracks, [](const RaceTrack& pair) { return pair.key && pair.key->driftMode; })
               ? RaceMode::Drift
               : RaceMode::Normal;
}

int BossPole()
{
    // The upper bound is exclusive, so the pole is 4 or 5.
    return Random::Range(4, 6);
}

// Settles the booster slots in three steps: take the saved list or rebuild it, replace spent
// boosters in their own slots, then note which of the final ones run on time instead of count. The
// later steps read the ids as the earlier ones left them.
void ChooseBoosters()
{
    std::vector<std::string> ids = RaceSetupSettings::GetUsedBoosters();
    const auto& catalogue = GameData::AllAbilities();
    const auto inCatalogue = [&](const std::string& id) {
        return std::ranges::any_of(catalogue, [&](const auto& preset) { return preset->AbilityId == id; });
    };
    // The saved list stands only with three or more ids that are all in the catalogue. Otherwise
    // it is rebuilt from nothing, not topped up: two good ids are dropped as well, though they may
    // come back through the sort.
    if (ids.size() <= 2 || !std::ranges::all_of(ids, inCatalogue)) {
        std::vector<PlayerBoosterData> collected;
        for (const auto& preset : catalogue)
            if (auto record = PlayerProfile::GetPlayerAbilityData(preset->AbilityId);
                record && record->abilityCollected >= 1)
                collected.push_back(*record);
        // Lowest collectableLevel first. The sort is stable, so boosters of equal level keep the
        // catalogue's order and the choice is the same each time.
        std::ranges::stable_sort(collected, {}, &PlayerBoosterData::collectableLevel);
        ids.clear();
        // With fewer than three collected boosters the list stays shorter, and the next call
        // rebuilds it again.
        for (const auto& record : collected)
            if (ids.size() < 3)
                ids.push_back(record.boosterID);
        RaceSetupSettings::SaveUsedBoosters(ids);
    }
    // The pointer belongs to the catalogue entry and is used only within this call. An id outside
    // the catalogue gives null, which both users below test for.
    const auto presetOf = [&](const std::string& id) -> const BoosterPreset* {
        for (const auto& preset : catalogue)
            if (preset->AbilityId == id)
                return preset.get();
        return nullptr;
    };
    // By reference, so a replacement lands at the same index and the other slots don't move.
    for (std::string& id : ids) {
        const BoosterPreset* preset = presetOf(id);
        const auto record = PlayerProfile::GetPlayerAbilityData(id);
        // Only a booster with a count, a record and nothing left is replaced.
        if (!preset || !preset->countedBooster || !record || record->remainingAmount >= 1)
            continue;
        // With every non-countable booster chosen already, the spent one stays, and its card offers uses for an ad.
        for (const auto& other : catalogue)
            if (!other->countedBooster && !Lists::Contains(ids, other->AbilityId)) {
                // The search reads the list as already changed, so two spent boosters can't get
                // the same replacement. With A and C spent in {A, B, C} and X, Y free in the
                // catalogue, the result is {X, B, Y}.
                id = other->AbilityId;
                break;
            }
    }
    // Saved once more because the save after a rebuild came before the replacements.
    RaceSetupSettings::SaveUsedBoosters(ids);
    RaceSetupSettings::selectedAbilityIds = ids;

    auto& limitless = PlayerCarAbilityViewController::limitlessCountableBoosters;
    // The list is shared and outlives a race. Without clearing, a booster whose time has run out
    // would stay limitless.
    limitless.clear();
    PlayerCarAbilityViewController::limitlessInstant = InsantPerfectTimingProfile::IsInstantHaveTime();
    PlayerCarAbilityViewController::limitlessPerfect = InsantPerfectTimingProfile::IsPerfectHaveTime();
    // Goes over the final ids, so a booster replaced above is not listed.
    for (const std::string& id : ids)
        if (const BoosterPreset* preset = presetOf(id);
            preset && preset->countedBooster && CountableBoosterTimingProfile::IsBoosterHaveTime(id))
            limitless.push_back(id);
}

} // namespace

void CollectNonCountables()
{
    for (const auto& preset : GameData::AllAbilities()) {
        if (preset->countedBooster)
            continue;
        auto record = PlayerProfile::GetPlayerAbilityData(preset->AbilityId);
        // A booster without a record is left alone. Once the amount is 1 the test fails, so
        // calling this again saves nothing more.
        if (record && record->abilityCollected == 0) {
            record->abilityCollected = 1;
            PlayerProfile::SavePlayerAbilityData(*record, true);
        }
    }
}

void SaveNotAccepted()
{
    RaceSetupSettingsData data = RaceSetupSettings::GetRaceSetupSettingsCurrent();
    // This flag sends the next PrepareRace into its second branch, which keeps the stored tracks,
    // racer count and pole where they still fit instead of drawing new ones.
    data.accepted = false;
    RaceProfile::SaveRaceSetupSettings(data, *RaceSettings::selectedLeague);
}

void OpenNormalLeagues()
{
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    // Leaves before anything is selected, so the earlier league and regime stay as they were.
    if (normal.empty())
        return;
    // League and regime are both settled before the menu is given the list.
    RaceSettings::selectedLeague = RaceTypeSelectionScreen::NormalLeagueToRace();
    for (const auto& regime : GameData::AllRegimes())
        if (regime->regimeId == GameData::StreetRegimeId)
            RaceSettings::selectedRegime = regime;
    MenuController::Instance()->SetRaceSetupScreen(normal, true);
}

int TrackCountOf(const LeagueData& league)
{
    if (league.isBoss)
        return 3;
    // Index 5 gives 1 track and index 6 gives 3. A league missing from the normal list has index
    // -1 and gives 1.
    return NormalIndexOf(league) <= LastShortLeague ? 1 : 3;
}

std::vector<PlayerCarData> FittingCars(const LeagueData& league)
{
    std::vector<PlayerCarData> fitting;
    for (PlayerCarData& car : GameData::AllPlayerCarData())
        if (car.carCollectedAmount > 0 && SharesType(car.CarTypes(), league))
            fitting.push_back(std::move(car));
    return fitting;
}

std::vector<PlayerCarData> OfferedCars()
{
    std::vector<PlayerCarData> offered;
    // The chooser can ask before a league is selected, and then gets an empty list.
    if (!RaceSettings::selectedLeague)
        return offered;
    // The set-up's regime goes first. The other is the source PrepareRace copies it from, and
    // stands in until then. With neither, the regime filter is off.
    const auto regime =
        RaceSetupSettings::selectedRegime ? RaceSetupSettings::selectedRegime : RaceSettings::selectedRegime;
    // FittingCars returns a list of its own, so its cars can be moved out below.
    for (PlayerCarData& car : FittingCars(*RaceSettings::selectedLeague)) {
        const bool inRegime = !regime || std::ranges::any_of(regime->AvailableCars(), [&](const auto& preset) {
            return preset->CarID() == car.carId;
        });
        if (inRegime)
            offered.push_back(std::move(car));
    }
    std::ranges::stable_sort(offered, {}, [](const PlayerCarData& car) { return car.playerCarRaretiyValue(); });
    return offered;
}

// Each of the three branches (accepted, stored but not accepted, nothing stored) sets the car,
// tracks, racer count, race mode, acceptedRace and pole. A new branch has to set them all, or
// values of the league prepared before would remain.
void PrepareRace(const std::vector<std::shared_ptr<LeagueData>>& leagueDatas)
{
    const LeagueData& league = *RaceSettings::selectedLeague;
    const bool boss = league.isBoss;
    // Has to come before the branches: they take the racer count from it, and what they write to
    // loot reaches the shared selectedLootInfo.
    RaceSettings::selectedLootInfo = RaceSettings::GetRaceLoot();
    RaceInfo& loot = *RaceSettings::selectedLootInfo;
    const auto stored = RaceProfile::GetRaceSettingsSetup(league);
    const int trackCount = TrackCountOf(league);
    RaceSetupSettings::selectedRegime = RaceSettings::selectedRegime;
    int pole = 0;

    if (stored && stored->accepted) {
        // From an accepted set-up only the car carries over, and it need not be owned any more as
        // long as it is known and fits. Tracks, racer count and pole are new.
        RaceSetupSettings::selectedCarId = StoredOrFirst(stored->selectedCarId, league, false);
        loot.tracks =
            boss ? BossTracks(league) : RaceSettings::GetTracks(league, league.leagueTracks, trackCount, false);
        RaceSetupSettings::selectedTracks = loot.tracks;
        RaceSetupSettings::raceMode = loot.RaceMode();
        RaceSetupSettings::acceptedRace = true;
        RaceSetupSettings::racerCount = loot.racerCount;
        // The upper bound is exclusive, hence the + 1: with 6 racers the pole is 1 to 6.
        pole = boss ? BossPole() : Random::Range(1, loot.racerCount + 1);
    } else if (stored) {
        // Here the stored car must still be owned, or the first fitting car takes its place.
        RaceSetupSettings::selectedCarId = StoredOrFirst(stored->selectedCarId, league, true);
        if (stored->tracksOfLeague.empty()) {
            loot.tracks = RaceSettings::GetTracks(league, league.leagueTracks, trackCount, false);
        } else if (boss) {
            loot.tracks = BossTracks(league);
        } else if (NormalIndexOf(league) <= LastShortLeague && stored->tracksOfLeague.size() > 1) {
            // A short league runs one track. A stored list of two or more is not cut down but
            // replaced by one new draw.
            loot.tracks = RaceSettings::GetTracks(league, league.leagueTracks, 1, false);
        } else {
            loot.tracks.clear();
            for (const auto& [name, laps] : stored->tracksOfLeague) {
                auto track = std::ranges::find(league.leagueTracks, name, &TrackPreset::m_TrackName);
                // An unknown name is dropped only when the league has no tracks at all. Otherwise
                // the league's first track stands in, so the race keeps its number of tracks.
                if (track == league.leagueTracks.end() && league.leagueTracks.empty())
                    continue;
                const auto& known = track == league.leagueTracks.end() ? league.leagueTracks.front() : *track;
                // More laps than the league deals there can only be damage, and would make a race of hours.
                const int dealt = RaceSettings::LapsOf(league, *known);
                // With 3 laps dealt, a stored 2 stays 2, while a stored 0 or 9 becomes 3.
                loot.tracks.push_back({known, laps >= 1 && laps <= dealt ? laps : dealt});
            }
        }
        RaceSetupSettings::selectedTracks = loot.tracks;
        // A grid that no race lines up can only be damage: the level's own is drawn instead.
        const bool lined = stored->racerCount >= 2 && stored->racerCount <= int(LeagueRaceStart::MaxRacers);
        RaceSetupSettings::racerCount = lined ? stored->racerCount : loot.racerCount;
        RaceSetupSettings::acceptedRace = false;
        RaceSetupSettings::raceMode = ModeOf(loot.tracks);
        // Before the first counted race the pole is 3, whatever was stored. Later a stored pole is
        // capped at the racer count, so 8 among 6 racers becomes 6, and a boss league with a pole
        // below 1 draws a new one.
        if (PlayerProfile::RaceCount() == 0)
            pole = 3;
        else
            pole = boss && stored->polePosition < 1 ? BossPole()
                                                    : std::min(stored->polePosition, RaceSetupSettings::racerCount);
    } else {
        RaceSetupSettings::acceptedRace = true;
        loot.tracks = boss ? BossTracks(league) : RaceSettings::GetFirstTracksOfLeagues(league, trackCount);
        RaceSetupSettings::selectedTracks = loot.tracks;
        const auto fitting = FittingCars(league);
        // The starting choice, which the searches below may replace. It stays empty when no owned
        // car fits.
        std::string car = fitting.empty() ? std::string() : fitting.front().carId;
        const auto at = std::ranges::find(leagueDatas, league.leagueId, &LeagueData::leagueId);
        // A league not in the list counts as the first, so a normal league then finds nothing
        // below it.
        const int i = at == leagueDatas.end() ? 0 : static_cast<int>(at - leagueDatas.begin());
        // A car from another league's set-up is taken over only if it is owned now and fits this
        // league.
        const auto usable = [&](const std::string& id) {
            const auto known = KnownCar(id);
            return known && known->carCollectedAmount >= 1 && SharesType(known->CarTypes(), league);
        };
        if (boss) {
            // A boss with no normal league at its position keeps the first fitting car.
            const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
            // The boss looks at the normal league with its own index: the third in leagueDatas
            // takes the car stored for normal[2].
            if (i < static_cast<int>(normal.size()))
                if (const auto there = RaceProfile::GetRaceSettingsSetup(*normal[i]);
                    there && usable(there->selectedCarId))
                    car = there->selectedCarId;
        } else {
            // Walks down to the nearest league with a stored set-up, and that one alone decides.
            // For index 4 with nothing stored at 3, league 2 is asked and the search ends there,
            // even if its car is not taken.
            for (int below = i - 1; below >= 0; --below) {
                const auto there = RaceProfile::GetRaceSettingsSetup(*leagueDatas[below]);
                if (!there)
                    continue;
                // The car carries over only when this league admits all the types of the lower
                // one. From {A, B} to {A} it doesn't, even if the car itself is an A.
                const bool typesWithin = std::ranges::all_of(leagueDatas[below]->leagueCarTypes, [&](CarType type) {
                    return Lists::Contains(league.leagueCarTypes, type);
                });
                if (typesWithin && usable(there->selectedCarId))
                    car = there->selectedCarId;
                break;
            }
        }
        RaceSetupSettings::selectedCarId = car;
        RaceSetupSettings::racerCount = loot.racerCount;
        RaceSetupSettings::raceMode = ModeOf(loot.tracks);
        pole = boss ? BossPole() : Random::Range(1, loot.racerCount + 1);
    }
    // Written after the branches, since each of them draws or restores the pole in its own way.
    RaceSetupSettings::polePosition = pole;
    ChooseBoosters();
    loot.m_RaceEventType = boss ? RaceEventType::BossLeague : RaceEventType::NormalLeague;
}

// Works on its own copy, so the caller's list changes only when it stores the result. A negative
// slot or a booster already in place returns the list as it came.
std::vector<std::string> PutBooster(std::vector<std::string> ids, int slot, const std::string& booster)
{
    if (slot < 0)
        return ids;
    if (slot >= static_cast<int>(ids.size())) {
        // A slot opened since the list was made takes the pick at the end, unless another slot holds it.
        if (!Lists::Contains(ids, booster))
            ids.push_back(booster);
        return ids;
    }
    const std::string old = ids[slot];
    if (old == booster)
        return ids;
    const auto other = std::ranges::find(ids, booster);
    // The swap keeps each booster in the list once: putting c into slot 0 of {a, b, c} gives {c,
    // b, a}. A booster from outside the list simply replaces the old one.
    if (other != ids.end())
        *other = old;
    ids[slot] = booster;
    return ids;
}

int BetterPole(int pole, bool boss)
{
    if (pole <= 1)
        return 1;
    // From pole 5 a boss league gives 4, and others draw 1 to 4 because the upper bound is
    // exclusive.
    return boss ? pole - 1 : Random::Range(1, pole);
}

CarStats StatsOf(const std::string& carId, int level, const CarConfig* config)
{
    CarStats stats;
    const std::shared_ptr<CarPreset> preset = GameData::FindCar(carId);
    // An unknown car gives zero figures and an empty handling text.
    if (!preset)
        return stats;
    const CarConfig& used = config ? *config : preset->GetCarConfig();
    const float torque = float(GameData::GetLevelTorque(used.MaxMotorTorque, level));
    const auto wheels = preset->TemplateCar().GetComponentsInChildren<WheelCollider>();
    // The last wheel found sets the radius for the acceleration. A car without wheel colliders
    // gets 0.35.
    const float radius = wheels.empty() ? 0.35f : wheels.back()->radius;
    stats.speed = GameData::GetCarSpeed(torque, used.MaxRPM);
    stats.acceleration = int(GameData::GetCarAcceleration(torque, radius));
    // Handling comes from the preset and the level alone. A passed config changes just speed and
    // acceleration.
    stats.handling = preset->GetUIHandlingLabelValue(level);
    stats.handlingSlider = preset->GetUIHandlingSliderValue(level);
    return stats;
}

int SpeedMark(const Racer& rival, const Racer& player)
{
    const int rivalSpeed = GameData::GetCarSpeed(float(rival.racerCar.RealTorque()));
    const int playerSpeed = GameData::GetCarSpeed(float(player.racerCar.RealTorque()));
    // The difference of two comparisons: 300 against 280 gives 1 - 0 = 1, and equal speeds give 0.
    // Speeds are whole numbers here, so a torque difference too small to change them counts as
    // equal.
    return (rivalSpeed > playerSpeed) - (rivalSpeed < playerSpeed);
}

} // namespace RaceSetupRules

std::shared_ptr<Material> RaceSetupRules::RacerPicturePaint(const std::string& carId, const std::string& skinId,
                                                            int colorId)
{
    return InterfacePaint(GameData::GetSpriteColorRacer(carId, skinId, colorId));
}
