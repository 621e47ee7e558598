/*
 * Passes the pause panel's buttons on to the GameUiController, which has to exist when they are
 * pressed, and refreshes the player's name and flag each time the panel is enabled.
 */
#include "race_ui/league/GameMainMenu.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race_ui/GameUiController.h"

REFLECT(GameMainMenu, OPTIONAL(flagImage, playerNameText), HANDLERS(OnPressedContiuneButton, OnPressedQuitButton))

void GameMainMenu::OnPressedContiuneButton()
{
    GameUiController::Instance()->ContiuneGameButtonPressed();
}

void GameMainMenu::OnPressedQuitButton()
{
    GameUiController::Instance()->QuitGameButtonPressed();
}

void GameMainMenu::OnEnable()
{
    // A censored name takes precedence, and the real one shows only when that is empty.
    if (playerNameText)
        playerNameText->SetText(PlayerProfile::CencoredRealName().empty() ? PlayerProfile::RealName()
                                                                          : PlayerProfile::CencoredRealName());
    if (flagImage)
        flagImage->SetSprite(GameData::GetFlagSprite(PlayerProfile::FlagName()));
}
