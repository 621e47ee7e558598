#pragma once

#include "core/util/SeriazablePair.h"
#include "engine/scene/Component.h"
#include "rewards/chests/StarLoot.h"

#include <optional>

class Button;
class Label;
class LootTab;

/// The popup of one star-chest slot: what the chest holds, and the ways to open it: starting its timer, diamonds at a
/// price that falls with the time left, three hours less for an ad, or, for a waiting Bronze chest, an ad at once.
class OpenStarLootPopup : public Component {
    COMPONENT(OpenStarLootPopup, Component)

public:
    void SetPopup(const StarLoot& starLoot);

    // The four layouts.
    void SetAsNotOpened();
    void SetAsNotOpenable();
    void SetAsNotFinished();
    void SetAsFinished();

    void OnPressedUnlockButton();
    /// Free once the time has run out.
    void OnPressedOpenWithDiamond();
    void OnPressedWathcAd();
    void OpenNowWithBronzeChest();
    void OnPressedGoToShop();
    void OnPressedClose();
    void SuccesfullAdCompleted();

    Ref<Button> unlockButton;
    Ref<Button> openWithDiamondButton;
    Ref<Button> goShopButton;
    Ref<Button> watchAdButton;
    Ref<Button> openNowBronzeChest;
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<Label> lootTitle;
    Ref<Label> lootCardCount;
    Ref<Label> lootCoinAmount;
    Ref<Label> skipHour;
    Ref<Label> remainingTimeTextLabel;
    Ref<Label> neededTimeTextLabel;
    Ref<Label> reaminingTimeText;
    Ref<Label> neededDiamondTextForOpenWitDiamondButtonText;
    Ref<Label> neededDiamondToOpenShopButtonText;
    PairList<ChestType, Ref<Object>> pairsChestImages;
    Ref<::LootTab> lootTab;
    /// Authored, never changed.
    bool tutorialMode = false;
    int neededDiamondToOpen = 0;

    std::optional<StarLoot> currentStarLoot;
    bool isActive = false;
    bool stateFinished = false;
    bool stateNotFinished = false;

private:
    void OnLateFrame() override;
    void OnDisable() override;
    void SetUnstarted();
    void ShowPriceButtons(int price);
    void ShowAd(const char* place);
    void Hide();
    /// The bar that made it, or else the scene's.
    Ref<::LootTab> Bar();
};
