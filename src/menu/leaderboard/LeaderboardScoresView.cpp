/*
 * Draws the trophy and coin boards from the lists that LeaderBoardController holds. The base class
 * owns the order of work: subscribe, draw, scroll to the player, and on each update hide the rows
 * and draw again. The two subclasses supply the lists, the container of the nearest block and the
 * way a block is filled. Both end in FillRow, which resets whatever a reused row kept from its
 * last player.
 */
#include "menu/leaderboard/LeaderboardScoresView.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/ui/ScrollView.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/leaderboard/LeaderboardPlayerScoreRibbon.h"
#include "online/login/PlayFabLoginController.h"

REFLECT(LeaderboardScoresView,
        FIELDS(TopTenPlayersRibbon, NearestPlayersRibbon, noInternetConnectionWarningForTopTenPlayers,
               noInternetConnectionWarningForNeaertScorePlayers, parentOfTopTenLeaderboard))
REFLECT(TrophyScoresView, FIELDS(parentOfNearestLeaderboard))
REFLECT(CoinScoresView, FIELDS(parentOfNearastLeaderboard))

namespace {

// Caps a block of the coin board, however many entries or rows there are.
constexpr std::size_t BlockLength = 10;

// An empty list gives false, so a board that has not been read yet shows the nearest block as
// well.
bool HoldsThePlayer(const LeaderBoardController::Entries& entries)
{
    return std::ranges::any_of(
        entries, [](const auto& entry) { return entry->PlayFabId == PlayFabLoginController::UniqePlayfabId; });
}

} // namespace

void LeaderboardScoresView::OnEnable()
{
    const auto boards = LeaderBoardController::Instance();
    // Subscribed before the first drawing, so a read that ends later still reaches the board.
    boards->OnUpdatedLeaderboard.Add(this, &LeaderboardScoresView::Redraw);
    Draw();
    // The scroll target is fixed now from the lists at hand; later redraws leave the scroll
    // position alone.
    StartRoutine(ShowThePlayersBlock(GetComponentInChildren<ScrollView>(), HoldsThePlayer(TopTen(*boards))));
}

void LeaderboardScoresView::OnDisable()
{
    // Existing may give nothing, for example when the controller has gone before this view, and
    // then there is nothing to unsubscribe from.
    if (const auto boards = LeaderBoardController::Existing())
        boards->OnUpdatedLeaderboard.Remove(Ref<const Trackable>(this), &LeaderboardScoresView::Redraw);
    HideRows();
}

void LeaderboardScoresView::Redraw()
{
    // A new list may be shorter than the old one, and rows beyond its end would keep showing
    // former players.
    HideRows();
    Draw();
}

void LeaderboardScoresView::HideRows()
{
    for (const auto* rows : {&TopTenPlayersRibbon, &NearestPlayersRibbon})
        for (const auto& row : *rows)
            row->SetActive(false);
}

void LeaderboardScoresView::Draw()
{
    const LeaderBoardController& boards = *LeaderBoardController::Instance();
    const Entries& topTen = TopTen(boards);
    const bool playerInTopTen = HoldsThePlayer(topTen);
    // The player is shown in one block only: when the top ten holds them, the nearest block is
    // hidden and not filled.
    NearestParent()->SetActive(!playerInTopTen);
    Fill(TopTenPlayersRibbon, *noInternetConnectionWarningForTopTenPlayers, topTen, TopTenTrophies(boards));
    if (!playerInTopTen)
        Fill(NearestPlayersRibbon, *noInternetConnectionWarningForNeaertScorePlayers, Nearest(boards),
             NearestTrophies(boards));
}

void LeaderboardScoresView::FillRow(LeaderboardPlayerScoreRibbon& row, const LeaderboardEntry& entry,
                                    const std::string& name, int trophies)
{
    // Rows are reused, so an old listener would open the profile from a stranger's row, or open it
    // twice from the player's own.
    row.OnPressedLeaderboardPlayerScoreRibbon.Clear();
    std::string flag;
    if (entry.Profile.PlayerId == PlayFabLoginController::UniqePlayfabId) {
        // The player's own flag comes from the local profile, not from the location in the entry.
        flag = PlayerProfile::FlagName();
        row.SetBackGroundAsPlayer();
        row.OnPressedLeaderboardPlayerScoreRibbon.Add(&row,
                                                      [] { MenuController::Instance()->OnPressedProfileBadge(); });
    } else {
        // A row without a location shows the flag of an unknown code.
        flag = entry.Profile.Locations.empty() ? "" : entry.Profile.Locations.front().CountryCode;
        // Needed because this row may have been the player's in the last drawing.
        row.SetBackGroundNormal();
    }
    // Position counts from 0, so the leader's 0 is shown as 1. The row reads this text back to
    // pick its medal.
    row.UpdateLeaderboardPlayerScoreRibbon(std::to_string(entry.Position + 1), GameData::GetDisplayName(name),
                                           std::to_string(entry.StatValue), GameData::GetNewFlag(flag));
    row.AddLevelValue(RegimeProfile::GetRegimeTrophyName(trophies));
    row.SetActive(true);
}

const LeaderboardScoresView::Entries& TrophyScoresView::TopTen(const LeaderBoardController& boards) const
{
    return boards.TopTenTrophyLeaderBoardEntries;
}

const LeaderboardScoresView::Entries& TrophyScoresView::Nearest(const LeaderBoardController& boards) const
{
    return boards.NearestTrophyLeaderBoardEntries;
}

// The trophy board's level is the row's own score, so it needs no map.
const LeaderBoardController::Trophies& TrophyScoresView::TopTenTrophies(const LeaderBoardController& boards) const
{
    // Returned only to satisfy the base class: Fill ignores the map it is given.
    return boards.CoinTopTenDictionary;
}

const LeaderBoardController::Trophies& TrophyScoresView::NearestTrophies(const LeaderBoardController& boards) const
{
    return boards.CoinNearestDictionary;
}

void TrophyScoresView::Fill(const std::vector<Ref<LeaderboardPlayerScoreRibbon>>& rows,
                            const LeaderboardPlayerScoreRibbon& warning, const Entries& entries,
                            const LeaderBoardController::Trophies&)
{
    // Clears its own block first, so this Fill does not depend on HideRows having run.
    for (const auto& row : rows)
        row->SetActive(false);
    // Any fill takes the warning down, even one with an empty list.
    warning.GetObject()->SetActive(false);
    // Stops at the shorter of the two: 3 entries on 10 rows fill 3 and leave 7 hidden. The score
    // is passed as the trophy count too.
    for (std::size_t index = 0; index < entries.size() && index < rows.size(); ++index)
        FillRow(*rows[index], *entries[index], entries[index]->DisplayName, entries[index]->StatValue);
}

void TrophyScoresView::WarningFailUpdateTenPlayersRibbon(const BackendError&)
{
    // Rows already drawn stay as they are beside the warning, which the next fill of this block
    // hides.
    noInternetConnectionWarningForTopTenPlayers->SetActive(true);
}

void TrophyScoresView::WarningFailUpdateNearsetPlayersRibbon(const BackendError&)
{
    noInternetConnectionWarningForNeaertScorePlayers->SetActive(true);
}

const LeaderboardScoresView::Entries& CoinScoresView::TopTen(const LeaderBoardController& boards) const
{
    return boards.TopTenCoinLeaderBoardEntries;
}

const LeaderboardScoresView::Entries& CoinScoresView::Nearest(const LeaderBoardController& boards) const
{
    return boards.NearestCoinLeaderBoardEntris;
}

const LeaderBoardController::Trophies& CoinScoresView::TopTenTrophies(const LeaderBoardController& boards) const
{
    return boards.CoinTopTenDictionary;
}

const LeaderBoardController::Trophies& CoinScoresView::NearestTrophies(const LeaderBoardController& boards) const
{
    return boards.CoinNearestDictionary;
}

// Hides no rows itself, so it relies on HideRows having run, as Redraw and OnDisable make sure.
// With 12 entries and 15 rows it fills 10.
void CoinScoresView::Fill(const std::vector<Ref<LeaderboardPlayerScoreRibbon>>& rows,
                          const LeaderboardPlayerScoreRibbon& warning, const Entries& entries,
                          const LeaderBoardController::Trophies& trophies)
{
    warning.GetObject()->SetActive(false);
    // More entries than rows would be a fault of the scene; the rows there are are filled.
    for (std::size_t index = 0; index < entries.size() && index < BlockLength && index < rows.size(); ++index) {
        const auto& entry = entries[index];
        // The map is keyed by the list entry itself, so lists and maps have to come from the same
        // controller.
        const auto trophy = trophies.find(entry);
        // A player missing from the map counts as having 0 trophies, so the row is still shown.
        FillRow(*rows[index], *entry, entry->Profile.DisplayName, trophy == trophies.end() ? 0 : trophy->second);
    }
}

void CoinScoresView::OnFailTopTenTeamRibbons(const BackendError&)
{
    // Only the warning changes; the error's content is not used, and the next fill of the block
    // hides the warning again.
    noInternetConnectionWarningForTopTenPlayers->SetActive(true);
}

void CoinScoresView::OnFailNearsetPlayerRibbon(const BackendError&)
{
    noInternetConnectionWarningForNeaertScorePlayers->SetActive(true);
}
