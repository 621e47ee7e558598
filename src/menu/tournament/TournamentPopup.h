#pragma once

#include "menu/tournament/TournamentPopupBase.h"

class LeaderboardPlayerScoreRibbon;
class TournamentLeaderboard;

/// The tournament popup of the home tab's tournament button, and the copy that the notification popup shows: its
/// board carries each place's prize, and the guide explains the tournament the first time.
class TournamentPopup : public TournamentPopupBase {
    COMPONENT(TournamentPopup, TournamentPopupBase)

public:
    static constexpr const char* GuideNotice = "tt";
    static constexpr float GuideDelay = 1;

    Ref<::TournamentLeaderboard> TournamentLeaderboard;

private:
    void InitBoard() override;
    void OnShown() override;
};

/// The popup of the home tab's tournament-league button: the same tournament, its rows without prizes.
class LapTimeTournamentPopup : public TournamentPopupBase {
    COMPONENT(LapTimeTournamentPopup, TournamentPopupBase)

public:
    void InitLeaderboardView();
    void SetTopTenTournametLeaderboard(const std::vector<LeaderboardEntry>& topTenplayerLeaderboardEntries);
    void SetNearestTenTournamentLeadeboard(const std::vector<LeaderboardEntry>& nearestTenEntryLeaderboard);

    std::vector<Ref<LeaderboardPlayerScoreRibbon>> topTenleaderboardPlayerScoreRibbons;
    std::vector<Ref<LeaderboardPlayerScoreRibbon>> nearesetTenLeaderboarPlayerScoreRibbons;
    Ref<Object> topTenParent;
    Ref<Object> nearestParent;
    bool NoResult = false;

private:
    void InitBoard() override { InitLeaderboardView(); }
};
