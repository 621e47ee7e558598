/*
 * Fills a boss league's invitation and acts on the player's answer. The league handed in supplies
 * the boss's texts and picture, the game's car list supplies the car, and a profile flag decides
 * whether the guide or the boss speaks first. The same league is kept for the buttons: accepting
 * hands it to the play screen, while declining passes on to the next notification.
 */
#include "leagues/boss/BossRaceInviteMessageEventView.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/content/Speeches.h"
#include "data/leagues/Leagues.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "leagues/ui/RarityBackdrop.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/notifications/NotifyPopupController.h"

REFLECT(BossRaceInviteMessageEventView,
        FIELDS(bossNameText, aboutBossText, bossCarText, bossCharacterImage, carImage, carRarityImage, bossSpech),
        OPTIONAL(ruzoveBossLeaguesOpenedMessageView, ruzoveImage, ruzoveSpeechText),
        HANDLERS(OnPressedNext, OnPressedExit, OnPressedCloseRuzoveSpeech))

void BossRaceInviteMessageEventView::OnEnable()
{
    // Only a league that is already set when the view is enabled gets recorded here.
    if (targetLeague)
        PlayerProfile::SaveSentInviteMessageOfBossesLeagueIds(targetLeague->leagueId);
}

void BossRaceInviteMessageEventView::SetBossRaceInviteMessageEvent(std::shared_ptr<LeagueData> leagueData)
{
    targetLeague = std::move(leagueData);
    // The league stays stored even when it has no boss, so OnPressedNext still passes it on.
    if (!targetLeague || !targetLeague->boss)
        return;
    const BossScriptableObject& boss = *targetLeague->boss;
    if (boss.bossSprite)
        bossCharacterImage->SetSprite(boss.bossSprite);
    bossNameText->SetText(boss.bossName);
    // The text arrives through a callback, under the boss's name plus a suffix: a boss named Boss1
    // looks up Boss1_DB.
    LocalizationController::GetTranslateText("Bosses", boss.bossName + "_DB",
                                             [this](const std::string& text) { aboutBossText->SetText(text); });
    if (boss.bossCar) {
        const std::string& carId = boss.bossCar->CarID();
        // The first car with the boss car's ID supplies the name and skin. If none matches, the
        // car's name, picture and rarity stay as they were.
        for (const auto& car : GameData::AllAvailableCars()) {
            if (car->CarID() != carId)
                continue;
            bossCarText->SetText(car->CarName());
            if (!car->carSkins.empty() && car->carSkins.front().skinSprite)
                carImage->SetSprite(car->carSkins.front().skinSprite);
            // The rarity comes from the player's own record of this car, so without a record the
            // backdrop is left alone.
            if (const auto record = PlayerProfile::GetPlayerCarData(carId))
                if (const auto rarity = RarityBackdrop(int(record->playerCarRaretiyValue())))
                    carRarityImage->SetSprite(rarity);
            break;
        }
    }

    // Nothing in this version sets the guide's flag, so the boss speaks first.
    if (!PlayerProfile::ShowRuzoveWelcomeBossesMessage() || !ruzoveBossLeaguesOpenedMessageView) {
        bossSpech->SetActive(true);
        if (ruzoveBossLeaguesOpenedMessageView)
            ruzoveBossLeaguesOpenedMessageView->SetActive(false);
        return;
    }
    bossSpech->SetActive(false);
    if (const auto guide = Assets::Load<BossScriptableObject>(GuideBossPath); guide && ruzoveImage && guide->bossSprite)
        ruzoveImage->SetSprite(guide->bossSprite);
    if (const auto speech = Assets::Load<SpechScriptableObject>(GuideSpeechPath);
        speech && ruzoveSpeechText && !speech->spechDatas.empty())
        ruzoveSpeechText->SetText(speech->spechDatas.front().speech);
    ruzoveBossLeaguesOpenedMessageView->SetActive(true);
    // The flag is cleared when the guide appears, not when the speech is closed, so the next
    // invitation does not repeat it.
    PlayerProfile::SetShowRuzoveWelcomeBossesMessage(false);
}

void BossRaceInviteMessageEventView::OnPressedNext()
{
    // Copied first because targetLeague belongs to the component on the object being destroyed,
    // and the league is still needed for the play screen.
    const std::shared_ptr<LeagueData> league = targetLeague;
    Destroy(GetObject());
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu)
        return;
    if (menu->notifyPopup)
        menu->notifyPopup->CloseLoudly();
    if (const Ref<PlayScreen> play = menu->FindScreen<PlayScreen>())
        play->SkipRaceSetupScreenWithTargetLeague(true, league);
}

void BossRaceInviteMessageEventView::OnPressedExit()
{
    NotifyPopupController::PassOn(*this, true);
}

void BossRaceInviteMessageEventView::OnPressedCloseRuzoveSpeech()
{
    if (ruzoveBossLeaguesOpenedMessageView)
        ruzoveBossLeaguesOpenedMessageView->SetActive(false);
    bossSpech->SetActive(true);
}
