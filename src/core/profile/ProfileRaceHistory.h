#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Racer;
struct RaceTestSetupData;
struct SummaryRaceInfo;

/// PlayerProfile: what is remembered of earlier races and race set-ups.
class ProfileRaceHistory {
public:
    /// The entry fee of the last completed league race.
    static int LastBetAmountOfRegimeCompletedRace();
    static void SetBetAmountCompletedRaceBetAmount(int amount);

    // A player who backs out of a set-up meets the same opponents on coming back with the same car.
    static bool IsLastBetLeft(const std::string& regimeId, const std::string& leagueName);
    static void SetLastBetLeft(const std::string& regimeId, const std::string& leagueName, bool left);
    static std::optional<std::string> LastSelectedCarLeftedBet(const std::string& regimeId,
                                                               const std::string& leagueName);
    static void SetSelectedCarLeftedBet(const std::string& regimeId, const std::string& leagueName,
                                        const std::string& carId);
    static std::vector<std::shared_ptr<Racer>> GetOpponentFromLeftedBet(const std::string& regimeId,
                                                                        const std::string& leagueName);
    static void SetOpponentFromLeftedBet(const std::string& regimeId, const std::string& leagueName,
                                         const std::vector<std::shared_ptr<Racer>>& opponents);

    static void SaveSummaryRaceInfo(const std::string& prefix, const SummaryRaceInfo& summary);
    static void SaveAsRegimeLootsLeft(const std::string& regimeName);
    static bool IsRegimeLootLeft(const std::string& regimeName);
    static void DeleteSummaryRaceInfos(const std::string& regimeName);

    static void SaveLastTrackOfRegime(const std::string& regimeName, const std::string& trackName);
    static std::string GetLastTrackName(const std::string& regimeName);
    static void SetTargetTrackOfRegime(const std::string& regimeId, const std::string& trackName);
    static void DeleteTargetTrackOfRegime(const std::string& regimeId);
    static std::optional<std::string> GetTargetTrackOfRegime(const std::string& regimeId);

    // The developer panel's test race.
    static void RaceSetupDataAdd(const RaceTestSetupData& setup);
    static std::optional<RaceTestSetupData> GetRaceSetupData();
};
