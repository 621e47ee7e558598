#pragma once

#include "engine/scene/Component.h"
#include "services/backend/BackendTypes.h"

class LeaderboardPlayerScoreRibbon;

/// The tournament popup's board: the top ten, and the rows around the player when the player is not among them, each
/// row with the prize of its place.
class TournamentLeaderboard : public Component {
    COMPONENT(TournamentLeaderboard, Component)

public:
    void Init();
    void SetTopTenTournametLeaderboard(const std::vector<LeaderboardEntry>& entries);
    void SetNearestTenTournamentLeadeboard(const std::vector<LeaderboardEntry>& entries);
    void OnPressedExitTournamnetLeaderboard();

    std::vector<Ref<LeaderboardPlayerScoreRibbon>> topTenleaderboardPlayerScoreRibbons;
    std::vector<Ref<LeaderboardPlayerScoreRibbon>> nearesetTenLeaderboarPlayerScoreRibbons;
    Ref<Object> topTenParent;
    Ref<Object> nearestParent;

private:
    void OnDisable() override;
};
