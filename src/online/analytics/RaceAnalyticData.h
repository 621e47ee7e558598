#pragma once

#include <memory>
#include <string>

struct LeagueData;
struct RaceInfo;

/// Facts about the current league race, gathered for analytics.
struct RaceAnalyticData {
    inline static std::string leagueId;
    inline static std::shared_ptr<LeagueData> selectedLeague;
    inline static std::shared_ptr<RaceInfo> raceInfo;
    inline static std::string currentRaceId;
    /// Qualifying attempts after the first.
    inline static int nbQualifyClick = 0;
    /// 1 is the winner.
    inline static int currentRaceEndRank = 0;

    /// "boss" or "league".
    static std::string raceType();
    static std::string GetBoosterName(const std::string& boosterId);
    /// The league's place in its list, counted from 1.
    static std::string GetLeagueNumber(const LeagueData& league);
    /// Sends nothing, but starts the count of camera switches afresh.
    static void SendRaceEndData();
};
