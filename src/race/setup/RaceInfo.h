#pragma once

#include "core/util/SeriazablePair.h"
#include "engine/base/OrderedMap.h"
#include "race/setup/Racer.h"

enum class RaceEventType;
struct TrackPreset;

enum class RaceMode { Normal, Drift };
enum class WeatherState { Rain, Dry };

/// A track and its number of laps.
using RaceTrack = SeriazablePair<std::shared_ptr<TrackPreset>, int>;

/// One race, or a series on several tracks, from its set-up to its result.
struct RaceInfo {
    static constexpr int ComboScorePerTrack = 50;

    /// These two have an entry for each track.
    std::vector<::WeatherState> WeatherStates;
    std::vector<::RaceMode> RaceModes;
    ::RaceEventType m_RaceEventType{};
    int maxComboScore = 0;
    std::vector<RaceTrack> tracks;
    /// The player included.
    int racerCount = 0;
    std::shared_ptr<Racer> playerRace;
    std::vector<std::shared_ptr<Racer>> opponentRacers;
    /// XP by finishing place.
    OrderedMap<int, int> raceResultExperience;
    /// The series ends when these two are equal.
    int completedRaceCount = 0;
    int targetRaceCount = 0;
    bool lootOpened = false;
    /// Coins and stars by finishing place, first place first.
    std::vector<int> selectedGainAmount;
    std::vector<int> stars{3, 2, 1};
    int InstantBoosterCount = 3;
    std::vector<std::shared_ptr<TrackPreset>> pastTracks;
    /// One of `tracks`; its key is null until one is chosen.
    RaceTrack CurrentTrack;

    ::RaceEventType RaceEventType() const { return m_RaceEventType; }
    void SetRaceEventType(::RaceEventType type) { m_RaceEventType = type; }
    /// Of the current track, or else of the first.
    ::RaceMode RaceMode() const;
    ::WeatherState WeatherState() const;
    void SetSelectedGainAmount(std::vector<int> amounts) { selectedGainAmount = std::move(amounts); }

    int GetRaceXp(int finishPole) const;
    /// For a league race: less in a league far below the player's reach.
    int GetRaceXp(const Racer& racer, int place, int regimeLevel) const;
    /// The player first.
    std::vector<std::shared_ptr<Racer>> GetAllRacers() const;
    /// These two give 0 for a place that earns nothing.
    int GetResultStar(int place) const;
    int GetRaceCoin(int place) const;

    /// Draws each track's weather.
    void SetWeatherStates();
    void SetRaceModes();
};
