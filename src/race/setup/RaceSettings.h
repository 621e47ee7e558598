#pragma once

#include "race/setup/RaceInfo.h"

enum class CarType;
struct CarPreset;
struct EventRaceProfileData;
struct EventRacerData;
struct LeagueData;
struct PlayerCarData;
struct RegimeSettings;

/// The top speed of the torque that a car races with at one level.
struct CarLevelSpeed {
    std::string carId;
    int speed = 0;
    int carLevel = 0;
};

/// The hand-over from whatever sets a race up to the scene that runs it, and the makers of a race record's parts.
class RaceSettings {
public:
    using Ids = std::vector<std::string>;
    using Tracks = std::vector<std::shared_ptr<TrackPreset>>;

    inline static std::shared_ptr<RegimeSettings> selectedRegime;
    inline static std::shared_ptr<LeagueData> selectedLeague;
    inline static std::shared_ptr<RaceInfo> selectedLootInfo;

    /// The scripted first race.
    static bool IsTutorial() { return isTutorial; }
    static void SetIsTutorial(bool value) { isTutorial = value; }
    /// Set up from the developer panel.
    static bool IsTest() { return isTest; }
    static void SetIsTest(bool value) { isTest = value; }

    // Records and tracks (RaceSettings.cpp)

    /// A record with only its XP table and a racer count for the player's level: in the selected regime, and in the
    /// street regime.
    static std::shared_ptr<RaceInfo> GetRaceLoot();
    static std::shared_ptr<RaceInfo> GetEventRaceLoot();
    static OrderedMap<int, int> GetRacersExperiences();

    /// Tracks of open leagues, repeated only when they run out. With `firstTrack` they keep their order, and the first
    /// counts as open.
    static std::vector<RaceTrack> GetTracks(const LeagueData& league, const Tracks& tracks, int count, bool firstTrack);
    static std::vector<RaceTrack> GetFirstTracksOfLeagues(const LeagueData& league, int count);
    /// The laps that the league deals on that track.
    static int LapsOf(const LeagueData& league, const TrackPreset& track);

    // Single racers (RaceSettingsRacers.cpp). An unknown car id throws.

    static const CarConfig& GetRacerCarConfig(const std::string& carId);
    static RacerCarSkinSettings GetRandomSkinSettings(const CarPreset& car);
    static RacerCarSkinSettings GetDefaultSkin(const CarPreset& car);
    /// The boosters of a simple opponent, which grow with the player's own collection.
    static std::vector<PlayerBoosterData> GetRacerAbilities();

    /// Its rival is one that none of `otherRacers` holds.
    static std::shared_ptr<Racer> GetOpponentRacer(const std::string& carId, int carLevel, const Ids& boosterIds,
                                                   int boosterLevel, const Racers& otherRacers);
    static std::shared_ptr<Racer> GetEventRacer(const EventRacerData& rival, const std::string& carId, int carLevel,
                                                const Ids& boosterIds, int boosterLevel);
    /// Readies opponents that the profile kept for another race.
    static Racers CompleteRacers(Racers racers);
    static Racers CompleteEventRacer(const std::vector<EventRaceProfileData>& records);
    static Racers GetTutorialOpponentRacersFromCarId(const Ids& carIds);
    static Racers GetOpponentRacersFromCarIdWithLevel(const Ids& carIds, const std::vector<int>& carLevels,
                                                      const std::vector<std::vector<int>>& boosterLevels);

    // Fields of opponents, matched to the player's speed (RaceSettingsOpponents.cpp): both sides measured by the torque
    // they race with, not the garage's shown one. Their cars are the selected regime's that have one of the types,
    // never a stage boss's.

    /// Exactly `count`, unless no car has one of the types.
    static Racers GetOpponentRacers(const Racer& player, int leagueLevel, int count,
                                    const std::vector<CarType>& carTypes);
    /// At most six, without boosters: three a little faster than the player, then three of about the same speed.
    static Racers GetEventRacers(const std::vector<CarType>& carTypes, const PlayerCarData& playerCar, int count);
    static std::vector<CarLevelSpeed> GetAllSpeedOfCarsLevel(const std::string& carId);

private:
    inline static bool isTutorial = false;
    inline static bool isTest = false;
};
