/*
 * Presents a beaten boss: enabling the popup makes it bounce to full size and starts a routine
 * that brings in the cross and then raises OnShowCompleted.
 */
#include "leagues/boss/BossDefeatedPopup.h"

#include "core/localization/LocalizationController.h"
#include "data/content/BossScriptableObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(BossDefeatedPopup, FIELDS(crossImage, bossCharacterImage, bossName), OPTIONAL(newBG))

namespace {

constexpr float PopTime = 1;
constexpr float CrossWait = 2;
constexpr float CrossTime = 0.5f;
constexpr float CompletedWait = 2;

} // namespace

void BossDefeatedPopup::SetBossDefeatedPopup(const BossScriptableObject& boss)
{
    if (boss.bossSprite)
        bossCharacterImage->SetSprite(boss.bossSprite);
    const std::string name = boss.bossName;
    // Without the word the boss's name stands alone.
    bossName->SetText(name);
    // The name is captured by copy, so the callback doesn't need the boss to be there still when
    // the text comes.
    LocalizationController::GetTranslateText(
        "UIPrefabs", "BossLeagueSelectUI_DefeatedText",
        [this, name](const std::string& text) { bossName->SetText(text + " " + name); });
}

void BossDefeatedPopup::OnEnable()
{
    if (newBG)
        newBG->SetActive(true);
    Tween::Scale(GetObject(), 1, PopTime).SetEase(Ease::OutBounce);
    showing = StartRoutine(Show());
}

Routine BossDefeatedPopup::Show()
{
    co_await Seconds(CrossWait);
    crossImage->SetActive(true);
    Tween::Scale(crossImage, 1, CrossTime).SetEase(Ease::OutQuad);
    // The cross grows during this wait, so the end comes about 4 seconds after the start, and
    // CompletedWait must stay longer than CrossTime for the cross to finish.
    co_await Seconds(CompletedWait);
    OnShowCompleted.SafeInvoke();
}
