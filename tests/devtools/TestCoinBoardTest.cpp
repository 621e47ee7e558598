/*
 * Drives the coin leaderboard view by calling its methods directly: showing, hiding, a failed
 * request and a filled result list. The fixture makes a fresh board from the prefab for each test,
 * and Entry builds the results the view is fed with. The player's id and flag are static state, so
 * they are set before the rows are filled.
 */
#include "devtools/TestCoinScoresView.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/leaderboard/LeaderboardPlayerScoreRibbon.h"
#include "online/login/PlayFabLoginController.h"
#include "support/Harness.h"

namespace {

bool Shown(const Ref<LeaderboardPlayerScoreRibbon>& row)
{
    // Reads the row's own flag, not that of its parents, so a row can count as shown even while
    // the board around it is hidden.
    return row->GetObject()->IsActiveSelf();
}

/// The board as test scenes place it: two blocks of ten rows and their warnings.
class TestCoinBoard : public testing::Test {
protected:
    TestCoinBoard() : board(Instantiate(Prefab<TestCoinScoresView>::Load("Menu/Developer/TestCoinBoard"))) {}

    static LeaderboardEntry Entry(int position, const std::string& id, const std::string& country)
    {
        LeaderboardEntry entry;
        entry.Position = position;
        // Positions count from 0 and scores fall by one each, so position 9 has 1000 - 9 = 991.
        entry.StatValue = 1000 - position;
        entry.Profile.PlayerId = id;
        entry.Profile.DisplayName = "Racer" + std::to_string(position);
        if (!country.empty())
            entry.Profile.Locations.push_back({country});
        return entry;
    }

    Ref<TestCoinScoresView> board;
};

TEST_F(TestCoinBoard, ShowsNoRowWhenShownAndHidesEveryRowWhenHidden)
{
    // One row per block is switched on by hand; with all rows off, the check that hiding the board
    // clears them would prove nothing.
    for (const auto* rows : {&board->TopTenPlayersRibbon, &board->NearestPlayersRibbon})
        (*rows)[3]->SetActive(true);
    board->noInternetConnectionWarningForTopTenPlayers->SetActive(true);
    LogCapture log;
    board->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(log.Contains("initiliaze coin leader board"));
    EXPECT_FALSE(Shown(board->noInternetConnectionWarningForTopTenPlayers));
    EXPECT_TRUE(Shown(board->TopTenPlayersRibbon[3])) << "showing the board changes no row";

    board->OnFailNearsetPlayerRibbon({});
    EXPECT_TRUE(Shown(board->noInternetConnectionWarningForNeaertScorePlayers));
    board->SetActive(false);
    for (const auto* rows : {&board->TopTenPlayersRibbon, &board->NearestPlayersRibbon})
        for (const auto& row : *rows)
            EXPECT_FALSE(Shown(row));
}

TEST_F(TestCoinBoard, FillsTenRowsAtMostWithThePlayerFlaggedAndHighlighted)
{
    PlayFabLoginController::UniqePlayfabId = "me";
    PlayerProfile::SetFlagName("TR");
    std::vector<LeaderboardEntry> entries;
    // Twelve entries meet ten rows. Entry 1 has no country, and entry 2 is the player, listed
    // under DE while the saved flag is TR, so the check on its flag tells which source wins.
    for (int i = 0; i < 12; ++i)
        entries.push_back(Entry(i, i == 2 ? "me" : "rival" + std::to_string(i), i == 1 ? "" : "DE"));
    board->SetActive(true);
    board->UpdateTopTenRibbons(entries);
    const auto& rows = board->TopTenPlayersRibbon;
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(Shown(rows[size_t(i)])) << i;
    EXPECT_EQ(rows[0]->sortPositionText->Text(), "1");
    EXPECT_EQ(rows[9]->scoreText->Text(), "991");
    EXPECT_EQ(rows[2]->_slotBG->GetSprite(), rows[2]->PlayerBG);
    EXPECT_NE(rows[3]->_slotBG->GetSprite(), rows[3]->PlayerBG);
    EXPECT_EQ(rows[2]->flagImage->GetSprite(), GameData::GetNewFlag("TR"));
    EXPECT_EQ(rows[3]->flagImage->GetSprite(), GameData::GetNewFlag("DE"));
    EXPECT_FALSE(Shown(board->NearestPlayersRibbon[0])) << "the other block is left alone";
}

} // namespace
