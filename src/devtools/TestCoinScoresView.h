#pragma once

#include "engine/scene/Component.h"
#include "services/backend/BackendTypes.h"

#include <vector>

class LeaderboardPlayerScoreRibbon;

/// A developer's copy of the coin board that draws its rows from whatever it is given and never asks the leaderboard:
/// shown, it fills both blocks from nothing, so it only hides their warnings.
class TestCoinScoresView : public Component {
    COMPONENT(TestCoinScoresView, Component)

public:
    /// Rows beyond these are not filled.
    static constexpr size_t RowsPerBlock = 10;

    void UpdateTopTenRibbons(const std::vector<LeaderboardEntry>& entries);
    void UpdateNearestRibbons(const std::vector<LeaderboardEntry>& entries);
    void OnFailTopTenTeamRibbons(const BackendError& error);
    void OnFailNearsetPlayerRibbon(const BackendError& error);

    std::vector<Ref<LeaderboardPlayerScoreRibbon>> TopTenPlayersRibbon;
    std::vector<Ref<LeaderboardPlayerScoreRibbon>> NearestPlayersRibbon;
    Ref<LeaderboardPlayerScoreRibbon> noInternetConnectionWarningForTopTenPlayers;
    Ref<LeaderboardPlayerScoreRibbon> noInternetConnectionWarningForNeaertScorePlayers;

private:
    void OnEnable() override;
    void OnDisable() override;
    static void Fill(const std::vector<Ref<LeaderboardPlayerScoreRibbon>>& rows,
                     const std::vector<LeaderboardEntry>& entries);
};
