/*
 * Feeds made-up entries to the leaderboard controller and checks the rows the trophy tab draws
 * from them. The first half sets the entries before the tab opens. The second changes them under
 * the open tab and raises the update event, so rows are reused for other players.
 */
#include "menu/leaderboard/LeaderboardScreen.h"

#include "data/GameData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/leaderboard/LeaderboardPlayerScoreRibbon.h"
#include "menu/leaderboard/LeaderboardScoresView.h"
#include "online/SignIn.h"

namespace {

std::shared_ptr<const LeaderboardEntry> Entry(const std::string& id, const std::string& name, int position,
                                              const std::string& country)
{
    // The score falls as the position grows: position 14 gives 86.
    LeaderboardEntry entry{id, name, 100 - position, position, {id, name, {}}};
    // An empty country leaves the list of locations empty, which is how the rival comes to have
    // none.
    if (!country.empty())
        entry.Profile.Locations.push_back({country});
    return std::make_shared<LeaderboardEntry>(entry);
}

TEST(LeaderboardTab, ShowsThePlayersRowLitCensoredAndInOneBlockOrTwo)
{
    SignIn();
    // The player's row is recognised by this id, so the sign-in comes first.
    const std::string me = PlayFabLoginController::UniqePlayfabId;
    const auto boards = LeaderBoardController::Instance();
    const auto rival = Entry("rival", "0123456789Nowhere", 1, "");
    boards->TopTenTrophyLeaderBoardEntries = {Entry(me, "0123456789SpeedKing", 0, "JP"), rival};
    const auto tab = Instantiate<LeaderboardScreen>("Menu/Leaderboard/LeaderboardTab");
    tab->SetActive(true);
    RunFrames(2);

    const TrophyScoresView& view = *tab->playerScoresView;
    EXPECT_TRUE(view.IsActiveAndEnabled());
    EXPECT_FALSE(tab->coinScoresView->IsActiveAndEnabled());
    const auto& top = view.TopTenPlayersRibbon;
    // The ten leading characters are dropped and a censored word is starred out:
    // "0123456789SpeedKing" becomes "SpeedKing", then "S***dKing".
    EXPECT_EQ(top[0]->nickNameText->Text(), "S***dKing");
    EXPECT_EQ(top[0]->_slotBG->GetSprite(), top[0]->PlayerBG);
    // A row without a location shows the flag of an unknown country.
    EXPECT_EQ(top[1]->flagImage->GetSprite(), GameData::GetNewFlag("us"));
    // Positions count from 0 and are shown from 1.
    EXPECT_EQ(top[1]->sortPositionText->Text(), "2");
    EXPECT_FALSE(top[2]->GetObject()->IsActiveSelf());
    EXPECT_FALSE(view.parentOfNearestLeaderboard->IsActiveSelf());

    // Out of the top ten: both blocks, and the row that was the player's back to its own background.
    boards->TopTenTrophyLeaderBoardEntries = {rival};
    boards->NearestTrophyLeaderBoardEntries = {Entry(me, "0123456789SpeedKing", 14, "JP")};
    // The open tab redraws on this event; changing the lists is not what the test relies on.
    boards->OnUpdatedLeaderboard.SafeInvoke();
    EXPECT_TRUE(view.parentOfNearestLeaderboard->IsActiveSelf());
    // Row 0 now holds the rival, so the highlight set in the first half has to be undone.
    EXPECT_NE(top[0]->_slotBG->GetSprite(), top[0]->PlayerBG);
    EXPECT_EQ(view.NearestPlayersRibbon[0]->sortPositionText->Text(), "15");
    EXPECT_EQ(view.NearestPlayersRibbon[0]->_slotBG->GetSprite(), top[0]->PlayerBG);
}

} // namespace
