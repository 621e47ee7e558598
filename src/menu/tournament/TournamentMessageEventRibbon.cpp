/*
 * Writes one row of the notice and tints its background. The owner picks the highlight, fills the
 * texts and then activates the row; a press is passed on through an event. The highlight is an
 * endless tween kept in `pulse`, so whatever sets the background next has to kill it first.
 */
#include "menu/tournament/TournamentMessageEventRibbon.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/tournament/PrizeRibbon.h"

REFLECT(TournamentMessageEventRibbon,
        FIELDS(sortPositionText, nickNameText, levelValueText, scoreText, flagImage, bg, sortImages, PrizeRibbon),
        OPTIONAL(firstPositionImage), HANDLERS(OnPressed))

void TournamentMessageEventRibbon::UpdateLeaderboardPlayerScoreRibbon(int sortPosition, const std::string& nickName,
                                                                      const std::string& scoreValue,
                                                                      std::shared_ptr<Sprite> nationSprite,
                                                                      const std::string&)
{
    constexpr int Badged = 3;
    sortPositionText->SetText(std::to_string(sortPosition));
    nickNameText->SetText(nickName);
    scoreText->SetText(scoreValue);
    flagImage->SetSprite(std::move(nationSprite));
    // Positions 1 to 3 give indexes 0 to 2, and 4, 0 or a negative one gives 3. A list too short
    // for the index shows no badge.
    const std::size_t badge = sortPosition >= 1 && sortPosition <= Badged ? std::size_t(sortPosition - 1) : Badged;
    if (badge < sortImages.size())
        sortImages[badge]->SetActive(true);
}

void TournamentMessageEventRibbon::SetBackGroundAsPlayer()
{
    pulse.Kill();
    pulse = Tween::Tint(bg, Color{0, 1, 0, 1}, HighlightSeconds).SetLoops(-1, LoopType::Yoyo);
}

void TournamentMessageEventRibbon::SetBackGroundNormal()
{
    // A pulse still running would tint over the white.
    pulse.Kill();
    bg->SetColor(Colors::White);
}

void TournamentMessageEventRibbon::AddLevelValue(const std::string& value)
{
    levelValueText->SetText(value);
    levelValueText->SetActive(true);
}

void TournamentMessageEventRibbon::OnPressed()
{
    OnPressedLeaderboardPlayerScoreRibbon.SafeInvoke(Ref<TournamentMessageEventRibbon>(this));
}

void TournamentMessageEventRibbon::OnDisable()
{
    // The level stays hidden on the next show until AddLevelValue is called again.
    levelValueText->SetActive(false);
}
