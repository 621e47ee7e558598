#pragma once

#include "online/leaderboards/LeaderBoardController.h"

class LeaderboardPlayerScoreRibbon;

/// One board of the leaderboard tab: a top-ten block and, when the player is not in it, a block of the rows around the
/// player. It draws the controller's lists while it is shown and again after every read.
class LeaderboardScoresView : public Component {
    COMPONENT(LeaderboardScoresView, Component)

public:
    std::vector<Ref<LeaderboardPlayerScoreRibbon>> TopTenPlayersRibbon;
    std::vector<Ref<LeaderboardPlayerScoreRibbon>> NearestPlayersRibbon;
    Ref<LeaderboardPlayerScoreRibbon> noInternetConnectionWarningForTopTenPlayers;
    Ref<LeaderboardPlayerScoreRibbon> noInternetConnectionWarningForNeaertScorePlayers;
    Ref<Object> parentOfTopTenLeaderboard;

    void Redraw();

protected:
    using Entries = LeaderBoardController::Entries;

    /// The container of the block around the player.
    virtual Ref<Object> NearestParent() const = 0;
    virtual const Entries& TopTen(const LeaderBoardController& boards) const = 0;
    virtual const Entries& Nearest(const LeaderBoardController& boards) const = 0;
    /// Fills the block's rows from the entries.
    virtual void Fill(const std::vector<Ref<LeaderboardPlayerScoreRibbon>>& rows,
                      const LeaderboardPlayerScoreRibbon& warning, const Entries& entries,
                      const LeaderBoardController::Trophies& trophies) = 0;
    virtual const LeaderBoardController::Trophies& TopTenTrophies(const LeaderBoardController& boards) const = 0;
    virtual const LeaderBoardController::Trophies& NearestTrophies(const LeaderBoardController& boards) const = 0;

    /// One row, steps that both boards share: the tap, the flag, the background, the texts and the level.
    static void FillRow(LeaderboardPlayerScoreRibbon& row, const LeaderboardEntry& entry, const std::string& name,
                        int trophies);
    void HideRows();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw();
};

/// The trophy board.
class TrophyScoresView : public LeaderboardScoresView {
    COMPONENT(TrophyScoresView, LeaderboardScoresView)

public:
    Ref<Object> parentOfNearestLeaderboard;

    void WarningFailUpdateTenPlayersRibbon(const BackendError& error);
    void WarningFailUpdateNearsetPlayersRibbon(const BackendError& error);

private:
    Ref<Object> NearestParent() const override { return parentOfNearestLeaderboard; }
    const Entries& TopTen(const LeaderBoardController& boards) const override;
    const Entries& Nearest(const LeaderBoardController& boards) const override;
    const LeaderBoardController::Trophies& TopTenTrophies(const LeaderBoardController& boards) const override;
    const LeaderBoardController::Trophies& NearestTrophies(const LeaderBoardController& boards) const override;
    void Fill(const std::vector<Ref<LeaderboardPlayerScoreRibbon>>& rows, const LeaderboardPlayerScoreRibbon& warning,
              const Entries& entries, const LeaderBoardController::Trophies& trophies) override;
};

/// The coin ("profit") board, whose rows show each player's trophy level from the controller's maps.
class CoinScoresView : public LeaderboardScoresView {
    COMPONENT(CoinScoresView, LeaderboardScoresView)

public:
    Ref<Object> parentOfNearastLeaderboard;

    void OnFailTopTenTeamRibbons(const BackendError& error);
    void OnFailNearsetPlayerRibbon(const BackendError& error);

private:
    Ref<Object> NearestParent() const override { return parentOfNearastLeaderboard; }
    const Entries& TopTen(const LeaderBoardController& boards) const override;
    const Entries& Nearest(const LeaderBoardController& boards) const override;
    const LeaderBoardController::Trophies& TopTenTrophies(const LeaderBoardController& boards) const override;
    const LeaderBoardController::Trophies& NearestTrophies(const LeaderBoardController& boards) const override;
    void Fill(const std::vector<Ref<LeaderboardPlayerScoreRibbon>>& rows, const LeaderboardPlayerScoreRibbon& warning,
              const Entries& entries, const LeaderBoardController::Trophies& trophies) override;
};
