/*
 * Switches on the statistics and fills the emoji tab at the start, each only if the scene has it;
 * the name plates wait for a call from outside.
 */
#include "race_ui/league/RacePanelUI.h"

#include "race/flow/GameController.h"
#include "race_ui/plates/CarHudManager.h"
#include "race_ui/reactions/PlayerEmojiTab.h"

REFLECT(RacePanelUI, OPTIONAL(InGameStatistics, playerEmojiTab))

void RacePanelUI::OnStart()
{
    if (InGameStatistics)
        InGameStatistics->SetActive(true);
    SetPlayerEmojiType();
}

void RacePanelUI::SetBossIndicators()
{
    // Without a plate manager in the scene the call does nothing.
    if (const Ref<CarHudManager> plates = CarHudManager::Instance())
        plates->InitCarHuds(GameController::AllCars());
}

void RacePanelUI::SetPlayerEmojiType()
{
    if (playerEmojiTab)
        playerEmojiTab->InitEmojiTab();
}
