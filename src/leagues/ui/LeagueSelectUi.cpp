#include "leagues/ui/LeagueSelectUi.h"

#include "core/localization/LocalizationController.h"
#include "data/leagues/Leagues.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>

REFLECT(LeagueSelectUi, FIELDS(leagueNameText, leagueFeeText, leaguePrizeText, needToPass, lockImage, lockBgImage),
        OPTIONAL(leagueLevelText, reachLevelText, portrait, mainBg, button, carTypeIcons, carTypeIconTypes,
                 selectButton, lockedColor, isBoss))

namespace {

/// A sentence made of a looked-up word and a value: without the word, the value stands alone.
std::string Worded(const std::string& table, const std::string& key, const std::string& separator,
                   const std::string& value)
{
    std::string word;
    LocalizationController::GetTranslateText(table, key, [&](const std::string& text) { word = text; });
    return word.empty() ? value : word + separator + value;
}

} // namespace

void LeagueSelectUi::SetLegue(std::shared_ptr<::LeagueData> leagueData, bool write)
{
    for (size_t i = 0; i < carTypeIcons.size(); ++i) {
        const bool shown =
            i < carTypeIconTypes.size() &&
            std::ranges::find(leagueData->leagueCarTypes, carTypeIconTypes[i]) != leagueData->leagueCarTypes.end();
        carTypeIcons[i]->SetActive(shown);
    }
    LeagueData = leagueData;
    if (leagueData->isBoss) {
        // The boss cards come with the race setup's carousel.
        isBoss = true;
        return;
    }
    LocalizationController::GetTranslateText("Leagues", leagueData->LeagueName,
                                             [this](const std::string& text) { leagueNameText->SetText(text); });
    leagueFeeText->SetText(
        Worded("UIPrefabs", "LeagueSelectUI_LeagueFeeText", " ", std::to_string(leagueData->leagueFee)));
    leaguePrizeText->SetText("");
    if (!leagueData->gainAmounts.empty())
        leaguePrizeText->SetText(Worded("UIPrefabs", "BossLeagueSelectUI_HeaderText", ": ",
                                        std::to_string(leagueData->gainAmounts.front())));
    needToPass->SetText("");
    needToPass->SetActive(write);
    if (portrait && leagueData->LeagueSprite)
        portrait->SetSprite(leagueData->LeagueSprite);
    SetColors(*leagueData);
}

void LeagueSelectUi::SetColors(const ::LeagueData& leagueData)
{
    if (mainBg && !isLocked)
        mainBg->SetColor(leagueData.body);
    if (leagueLevelText)
        LocalizationController::GetTranslateText("Leagues", leagueData.leagueLevel,
                                                 [this](const std::string& text) { leagueLevelText->SetText(text); });
}

void LeagueSelectUi::SetLockedState(bool locked)
{
    isLocked = locked;
    lockImage->SetActive(locked);
    lockBgImage->SetActive(locked);
    // An open card keeps the background it has; the league's own tint comes back with the next fill.
    if (mainBg && locked)
        mainBg->SetColor(lockedColor);
    else if (mainBg && LeagueData)
        mainBg->SetColor(LeagueData->body);
    if (button)
        button->SetActive(!locked);
}
