#pragma once

#include "core/util/SeriazablePair.h"

/// The player's results in one normal league.
struct LeaguePlayerState {
    std::string leagueId;
    /// Set by the first evaluation that finds the league open.
    bool shownOpenedMessage = false;
    /// Finishing places, each with how often it was taken.
    PairList<int, int> winResult;

    void AddWinState(int resultOrder);

    RECORD(LeaguePlayerState, leagueId, shownOpenedMessage, winResult)
};

/// The results in the normal leagues, and which leagues they have opened. Nothing is cached.
class LeaguesProfile {
public:
    using States = std::vector<LeaguePlayerState>;
    /// League ids, each with the first places needed there.
    using Conditions = PairList<std::string, int>;

    static constexpr char LeagueProfile[] = "LeagueProfile";

    /// Creates and stores the state of any normal league that lacks one.
    static States GetAllLeaguePlayerState();
    static void SaveLeagueProfile(const States& leaguePlayerStates);
    /// A boss or event league keeps no results.
    static void SaveLeagueWinResult(const std::string& leagueId, int resultOrder);
    /// Flags the leagues that have opened, and leaves the last of them for the menu to preselect.
    static void EvaluateOpeningLigs();

    /// Whether a normal league is open; not whether it is finished.
    static bool IsLeagueCompleted(const std::string& leagueID);
    static bool IsConditionCompleted(const States& others, const Conditions& openingConditions);
    /// The first places taken there.
    static int GetCompletedRaceCount(const std::string& id);
    /// The highest level among the open leagues.
    static int GetReachedMaximumHardnessLevel();

    /// Raises first places to what the conditions need. The caller saves.
    static void CompleteLeagueMission(States& others, const Conditions& openingConditions);
    /// Starts the results afresh, with the wins that open every league up to the player's level.
    static void CreateDatasForOldPlayer();

    /// The league that the quick race opens.
    static std::string LastLeagueIdBossOrNormalLeague();
    static void SetLastLeagueIdBossOrNormalLeague(const std::string& leagueId);
};
