/*
 * Switches the leaderboard tab between the trophy and the coin board. Both buttons go through
 * Select, which changes the button sprites and activates one view; activating it makes that view
 * subscribe and draw.
 */
#include "menu/leaderboard/LeaderboardScreen.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/leaderboard/LeaderboardScoresView.h"

REFLECT(LeaderboardScreen,
        FIELDS(trophyActive, trophyDeactive, profitActive, profitDeactive, trophyButton, profitButton, playerScoresView,
               coinScoresView),
        HANDLERS(OnPressedTrophyButton, OnPressedProfitButton))

void LeaderboardScreen::OnPressedTrophyButton()
{
    Select(true);
}

void LeaderboardScreen::OnPressedProfitButton()
{
    Select(false);
}

void LeaderboardScreen::Select(bool trophies)
{
    // The chosen board's button wears its active sprite and the other its inactive one:
    // Select(false) gives trophyDeactive and profitActive.
    trophyButton->GetComponent<Image>()->SetSprite(trophies ? trophyActive : trophyDeactive);
    profitButton->GetComponent<Image>()->SetSprite(trophies ? profitDeactive : profitActive);
    // The new board first, so that the tab is never empty in between.
    if (trophies) {
        playerScoresView->SetActive(true);
        coinScoresView->SetActive(false);
    } else {
        coinScoresView->SetActive(true);
        playerScoresView->SetActive(false);
    }
}
