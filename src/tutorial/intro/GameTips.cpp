#include "tutorial/intro/GameTips.h"

#include "core/localization/LocalizationController.h"
#include "data/GameData.h"
#include "data/content/BossScriptableObject.h"
#include "data/content/Tips.h"
#include "engine/base/Random.h"
#include "tutorial/SpechLabel.h"

REFLECT(GameTips, FIELDS(spechLabelPrefab, speechLabelParent))

void GameTips::OnWake()
{
    shown = Instantiate(spechLabelPrefab, Placement(speechLabelParent));
    shown->isGameTipText = true;
    const int count = int(GameData::GetGameTips()->texts.size());
    // Tips are only looked at: they draw from the looks' stream, so a loading screen leaves the game as it was.
    const int tip = Random::Looks().Range(0, count);
    const Ref<SpechLabel> bubble = shown;
    LocalizationController::GetTranslateText(
        TextTable, KeyPrefix + std::to_string(tip), [bubble](const std::string& text) {
            if (bubble)
                bubble->SetSpechLabel(GameData::GetRuzoveBossData()->headSprite, text);
        });
    shown->SetActive(true);
}
