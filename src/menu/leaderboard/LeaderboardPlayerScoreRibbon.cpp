/*
 * Fills and dresses the rows of the player and team boards, and passes a tap on to the row's
 * listeners with the row itself as argument. Rows are reused for different players, so each fill
 * sets the badge anew and the background can be switched both ways.
 */
#include "menu/leaderboard/LeaderboardPlayerScoreRibbon.h"

#include "engine/base/Text.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "online/names/SwearWordCensorer.h"

REFLECT(LeaderboardPlayerScoreRibbon, FIELDS(sortPositionText, nickNameText, scoreText, flagImage),
        OPTIONAL(_slotBG, PlayerBG, placeBadges), HANDLERS(OnPressed))
REFLECT(LeaderboardTeamScoreRibbon, FIELDS(sortPositionText, teamNameText, scoreText), OPTIONAL(flagImage),
        HANDLERS(OnPressed))

void LeaderboardPlayerScoreRibbon::UpdateLeaderboardPlayerScoreRibbon(const std::string& sortPosition,
                                                                      const std::string& nickName,
                                                                      const std::string& scoreValue,
                                                                      std::shared_ptr<Sprite> nationSprite)
{
    sortPositionText->SetText(sortPosition);
    nickNameText->SetText(SwearWordCensorer::Censor(nickName));
    scoreText->SetText(scoreValue);
    flagImage->SetSprite(std::move(nationSprite));
    // A row without badges stops here, which also keeps size() - 1 below from wrapping round.
    if (placeBadges.empty())
        return;
    const int rank = Text::ParseInt(sortPosition).value_or(0);
    // Rank 2 shows badge 1. Rank 7, or a text that is no number and so counts as 0, shows the last
    // badge, which is index 3 when there are four.
    const std::size_t shown = rank >= 1 && rank <= MedalPlaces ? std::size_t(rank - 1) : placeBadges.size() - 1;
    for (std::size_t badge = 0; badge < placeBadges.size(); ++badge)
        if (placeBadges[badge])
            placeBadges[badge]->SetActive(badge == shown);
}

void LeaderboardPlayerScoreRibbon::SetBackGroundAsPlayer()
{
    if (!_slotBG)
        return;
    // Without this test a second call in a row would remember the player's background as the
    // normal one.
    if (_slotBG->GetSprite() != PlayerBG)
        defaultSprite = _slotBG->GetSprite();
    _slotBG->SetSprite(PlayerBG);
}

void LeaderboardPlayerScoreRibbon::SetBackGroundNormal()
{
    // A row that has never been the player's has nothing remembered and still wears its normal
    // background.
    if (_slotBG && defaultSprite)
        _slotBG->SetSprite(defaultSprite);
}

void LeaderboardPlayerScoreRibbon::OnPressed()
{
    OnPressedLeaderboardPlayerScoreRibbon.SafeInvoke(Ref<LeaderboardPlayerScoreRibbon>(this));
}

void LeaderboardTeamScoreRibbon::SetLeaderboardTeamScoreRibbon(const std::string& teamPosition,
                                                               const std::string& teamName, const std::string& score)
{
    sortPositionText->SetText(teamPosition);
    teamNameText->SetText(teamName);
    scoreText->SetText(score);
}

void LeaderboardTeamScoreRibbon::OnPressed()
{
    OnPressedLeaderboardTeamScoreRibbon.SafeInvoke(Ref<LeaderboardTeamScoreRibbon>(this));
}

Routine ShowThePlayersBlock(Ref<ScrollView> scroll, bool playerInTopTen)
{
    // The row heights are not settled until the frame's layout is done, so a position set earlier
    // could be lost.
    co_await EndOfFrame();
    // The board may have gone during the wait. Vertically 1 is the top and 0 the end.
    if (scroll)
        scroll->SetNormalizedPosition({0, playerInTopTen ? 1.0f : 0.0f});
}
