/*
 * Draws one slot of the chest bar and counts its chest down. LootTab empties the slot, then fills
 * it through SetAsFilled or SetAsCurrentFilled; the latter sets timeActivated, which lets
 * OnLateFrame refresh the texts each frame. currentStarLoot holds the chest these methods work
 * from, and lootImage the picture that ShowKind has picked. A press goes back to LootTab with the
 * slot itself as the argument.
 */
#include "rewards/chests/LootTabSlot.h"

#include "core/localization/LocalizationController.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "leagues/RegimeProfile.h"
#include "rewards/chests/ChestClock.h"
#include "rewards/chests/LootTab.h"

REFLECT(LootTabSlot,
        FIELDS(background, clockImage, reaminngTimeText, tapToOpenText, diamondOpenText, needDiamondText,
               reachLevelText, lootButton, frame, empty, seriazablePairsImages),
        OPTIONAL(lootAnimation, landingSound), HANDLERS(OnPressedLootSlotTab))

namespace {

constexpr int WelcomeChestLevel = 2;

void Translate(const Ref<Label>& label, const std::string& table, const std::string& key)
{
    // The label is captured on its own and tested in the callback, in case it is no longer there
    // when the text arrives.
    LocalizationController::GetTranslateText(table, key, [label](const std::string& text) {
        if (label)
            label->SetText(text);
    });
}

} // namespace

void LootTabSlot::SetAsEmpty()
{
    currentStarLoot.reset();
    timeActivated = false;
    background->SetActive(false);
    frame->SetActive(false);
    tapToOpenText->GetObject()->SetActive(false);
    diamondOpenText->SetActive(false);
    reachLevelText->GetObject()->SetActive(false);
    clockImage->SetActive(false);
    reaminngTimeText->GetObject()->SetActive(false);
    empty->SetActive(true);
    // The picture is set upright at full size and its tweens are stopped while lootImage still
    // points to it; once it is null, SetIdle does nothing.
    if (lootImage) {
        lootImage->SetLocalEulerAngles(Vec3{0});
        lootImage->SetLocalScale(1);
        SetIdle(false);
        lootImage->SetActive(false);
        lootImage = nullptr;
    }
}

// currentStarLoot must be set beforehand, as it is read here without a test. With timeActivated
// cleared, OnLateFrame leaves the timer length and price written here alone.
void LootTabSlot::SetAsFilled(bool)
{
    timeActivated = false;
    background->SetActive(false);
    frame->SetActive(true);
    empty->SetActive(false);
    clockImage->SetActive(false);
    reachLevelText->GetObject()->SetActive(false);
    const StarLoot& loot = *currentStarLoot;
    ShowKind(loot.lootData.ChestType);
    SetIdle(true);
    reaminngTimeText->GetObject()->SetActive(true);
    reaminngTimeText->SetText(ChestClock::TimerLengthText(loot));
    ShowPrice(false);
    needDiamondText->SetText(std::to_string(loot.GetNeededDiamondForOpen()));
    tapToOpenText->GetObject()->SetActive(true);
}

void LootTabSlot::SetAsCurrentFilled(const StarLoot& starLoot)
{
    reachLevelText->GetObject()->SetActive(false);
    background->SetActive(true);
    tapToOpenText->GetObject()->SetActive(false);
    reaminngTimeText->GetObject()->SetActive(true);
    clockImage->SetActive(true);
    frame->SetActive(true);
    empty->SetActive(false);
    // Set before ShowPrice, which looks at it to tell the welcome chest apart.
    currentStarLoot = starLoot;
    ShowPrice(true);
    ShowKind(starLoot.lootData.ChestType);
    SetIdle(false);
    timeActivated = true;
    // Writes the current texts now instead of leaving the old ones until the next frame.
    OnLateFrame();
}

void LootTabSlot::SetAsTopOpen()
{
    Translate(tapToOpenText, "MainMenuScene", "PlayScreen_TapToOpen");
}

void LootTabSlot::SetAsTopToUnclock()
{
    Translate(tapToOpenText, "MainMenuScene", "PlayScreen_TapToUnlock");
}

void LootTabSlot::CloseTapToOpen()
{
    tapToOpenText->GetObject()->SetActive(false);
}

void LootTabSlot::OnPressedLootSlotTab()
{
    if (const auto bar = Scenes::Find<LootTab>())
        bar->OnPressedLootTab(this);
}

void LootTabSlot::PlayLanding()
{
    PlayEffect();
    if (landingSound)
        landingSound->Play();
}

void LootTabSlot::PlayEffect()
{
    if (!lootAnimation)
        return;
    // Switching it off first makes the effect start again even if it is already on.
    lootAnimation->SetActive(false);
    lootAnimation->SetActive(true);
}

// Switches the kinds' pictures off, then the first match on. With no match lootImage stays null,
// and SetIdle has nothing to act on.
void LootTabSlot::ShowKind(ChestType type)
{
    for (const auto& pair : seriazablePairsImages)
        if (pair.value)
            pair.value->SetActive(false);
    lootImage = nullptr;
    for (const auto& pair : seriazablePairsImages)
        if (pair.key == type && pair.value) {
            lootImage = pair.value;
            lootImage->SetActive(true);
            break;
        }
}

/// The welcome chest never shows a price.
void LootTabSlot::ShowPrice(bool shown)
{
    const bool welcome = currentStarLoot && currentStarLoot->lootData.ChestType == ChestType::WelcomeChest;
    diamondOpenText->SetActive(shown && !welcome);
    // The number depends on the kind of chest alone, while the group around it also follows the
    // argument.
    needDiamondText->GetObject()->SetActive(!welcome);
}

void LootTabSlot::SetIdle(bool playing)
{
    if (!lootImage)
        return;
    for (const auto& idle : lootImage->GetComponents<TweenAnimation>())
        idle->SetEnabled(playing);
}

// Has three outcomes: no remaining time to be had gives the full timer length and price, time left
// gives the running figures, and zero or less gives the ready state.
void LootTabSlot::OnLateFrame()
{
    if (!timeActivated || !currentStarLoot)
        return;
    const StarLoot& loot = *currentStarLoot;
    const auto remaining = ChestClock::Remaining(loot);
    if (!remaining) {
        ShowPrice(true);
        reaminngTimeText->SetText(ChestClock::TimerLengthText(loot));
        needDiamondText->SetText(std::to_string(loot.GetNeededDiamondForOpen()));
        return;
    }
    if (*remaining > TimeSpan{}) {
        ShowPrice(true);
        CloseTapToOpen();
        reaminngTimeText->SetText(ChestClock::RemainingText(*remaining));
        needDiamondText->SetText(std::to_string(ChestClock::RunningPrice(*remaining)));
        return;
    }
    SetIdle(true);
    SetAsTopOpen();
    diamondOpenText->SetActive(false);
    needDiamondText->SetText("0");
    reaminngTimeText->SetText("00H:00M");
    const bool welcome = loot.lootData.ChestType == ChestType::WelcomeChest;
    // Tested each frame, so a welcome chest whose time is up changes from the level notice to the
    // tap text as soon as the player goes from level 1 to 2.
    const bool tooEarly = welcome && RegimeProfile::PlayerLevel() < WelcomeChestLevel;
    reachLevelText->GetObject()->SetActive(tooEarly);
    tapToOpenText->GetObject()->SetActive(!tooEarly);
    if (tooEarly)
        Translate(reachLevelText, "GeneralTables", "WelcomeChest_Info");
}
