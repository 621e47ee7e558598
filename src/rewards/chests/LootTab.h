#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "rewards/chests/StarLoot.h"

#include <memory>

class Label;
class LootTabSlot;
class OpenStarLootPopup;
class Sprite;
class StarChest;
class WelcomeChestPopup;

/// The home tab's bar of four star-chest slots. It rebuilds at every change of the slots, flies a newly arrived chest
/// from the star widget into its slot, and opens the slot popup, the welcome chest's and the lesson's.
class LootTab : public Component {
    COMPONENT(LootTab, Component)

public:
    static constexpr const char* FullSlotsPopupPath = "Popups/YouFillLoots";

    /// Raised when the welcome chest has landed in its slot.
    inline static Event<> OnWelcomeChestAnimationCompleted;

    /// The one-time warning that all four slots are full has been shown.
    static bool IsShowedFullSlotsPopupWarning();
    static void SetIsShowedFullSlotsPopupWarning(bool value);

    void SetLootTab();
    /// Flies a newly arrived chest into its slot, or else rebuilds.
    void UpdateLootTab();
    void OnStarLootCountChanged();
    void OnPressedLootTab(Ref<LootTabSlot> lootTabSlot);
    /// Starts the chest's timer, when no other chest but the welcome chest has a time.
    void PressedUnLock(const StarLoot& currentStarLoot);
    /// Moves the slot's chest to the chests waiting to be opened, and shows it.
    void OpenWithDiaomond(const StarLoot& starLoot);
    /// The same for the occupied slot at that position, shown in its turn.
    void OpenLootFreely(int index);
    /// Opens the first slot that holds the lesson's chest, shown in its turn.
    void OpenTutorialChestFreely();
    /// The lesson popup's button.
    void OpenTutorialChest();
    void OpenFilledPopup();
    void SetWarningText(const std::string& message);
    /// The welcome chest is in the air, and will say when it lands.
    bool IsWelcomeChestInFlight() const { return welcomeInFlight; }

    std::vector<Ref<LootTabSlot>> slots;
    Ref<::OpenStarLootPopup> OpenStarLootPopup;
    Ref<WelcomeChestPopup> welcomeChestPopup;
    Ref<Object> tutorialPopup;
    Ref<Label> warningMessage;
    Ref<::StarChest> StarChest;
    std::shared_ptr<Sprite> WelcomeChestSprite;

    /// The slots shown at the last rebuild.
    std::vector<StarLoot> currentStarLootsOnView;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetSlotsPressable(bool pressable);
    void FlyIn(const StarLoot& newcomer);
    void Landed(int index);

    RoutineHandle warningTimer;
    bool flying = false;
    bool arrivedDuringFlight = false;
    bool welcomeInFlight = false;
};
