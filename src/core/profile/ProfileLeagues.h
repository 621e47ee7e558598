#pragma once

#include "engine/base/Event.h"

#include <optional>
#include <string>

struct LeagueData;

/// PlayerProfile: the way through leagues, regimes and the trophy road.
class ProfileLeagues {
public:
    static constexpr char TargetLeagueComplete[] = "TargetLeagueComplete";
    static constexpr char TargetCompleteLeagueIndex[] = "TargetCompleteLeagueIndex";
    static constexpr char CompletedBossLeagueIds[] = "CompletedBossLeagueIds";

    /// Carries the regime's id.
    inline static Event<std::string> OnRegimeStateChanged;

    /// Among the normal leagues.
    static int GetTargetLeagueIndex();
    static void SetTargetLeagueIndex(int index);
    static int GetTargetLeagueWinnedCount();
    /// Counts a win towards the target league and invites the player to the boss that it earns. A league that is not a
    /// normal one changes nothing.
    static void SaveLeagueWinned(const LeagueData& league);

    // Both lists begin with an empty element.
    static std::vector<std::string> GetCompletedBossLeagues();
    static void SaveCompletedBossLeagues(const std::string& leagueId);
    static std::vector<std::string> GetSentInviteMessageOfBossesLeagueIds();
    static void SaveSentInviteMessageOfBossesLeagueIds(const std::string& leagueId);
    /// The id of the boss league whose invitation the menu shows next.
    static std::string ShowBossInviteMessage();
    static void SetShowBossInviteMessage(const std::string& leagueId);

    // The claimed gift points of the trophy road.
    static bool IsBattlePassGived(int giftPoint);
    static void SaveGivedIndexBattlePass(int level, int giftPoint);
    static void ClearBattlePassId();

    static bool IsRegimeOpened(const std::string& regimeId);
    static void SetRegimeOpened(const std::string& regimeId);
    static void SetRegime(const std::string& regimeId) { SetRegimeOpened(regimeId); }
    static std::optional<std::string> LastPlayedRegimeId();
    static void SetLastPlayedRegimeId(const std::string& regimeId);
};
