/*
 * Keeps the home tab's chest slots in step with the list stored in LootProfile. A change event
 * leads to UpdateLootTab, which either rebuilds the bar through SetLootTab or sends a new chest
 * through FlyIn and Landed, with the slots locked meanwhile. currentStarLootsOnView remembers what
 * the bar last showed, and a stored chest missing from it counts as new. A press on a slot is
 * sorted by the chest's clock and kind into a tooltip, a popup or the opening itself, which takes
 * the chest out of its slot and hands it to SaveGiftLoot.
 */
#include "rewards/chests/LootTab.h"

#include "core/localization/LocalizationController.h"
#include "core/save/StoredValue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/RewardMessages.h"
#include "menu/tooltips/ToolTipsController.h"
#include "rewards/chests/ChestClock.h"
#include "rewards/chests/ChestPopups.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/chests/LootTabSlot.h"
#include "rewards/chests/OpenStarLootPopup.h"
#include "rewards/chests/StarChest.h"
#include "services/clock/IndependentClock.h"

#include <algorithm>

REFLECT(LootTab, FIELDS(slots, OpenStarLootPopup, welcomeChestPopup, tutorialPopup, warningMessage),
        OPTIONAL(StarChest, WelcomeChestSprite), HANDLERS(OpenTutorialChest))

namespace {

// The level the welcome chest waits for. LootTabSlot.cpp holds the same number for its text; if
// they differed, a slot could invite a tap that does nothing here.
constexpr int WelcomeChestLevel = 2;
const StoredInt FullSlotsWarning{"IsShowedFullSlotsPopupWarning"};

// Compares slot numbers alone, so a chest that replaced another in the same slot does not count as
// new.
bool IsOnView(const std::vector<StarLoot>& shown, int index)
{
    return std::ranges::any_of(shown, [index](const StarLoot& loot) { return loot.index == index; });
}

// Searches by the stored slot number, since a chest's place in the list need not match it: with
// chests in slots 1 and 3, slot 3 is the second entry. Gives a copy, or nothing for an empty slot.
std::optional<StarLoot> SlotAt(int index)
{
    for (auto& loot : LootProfile::GetAllStarLoot())
        if (loot.index == index)
            return loot;
    return std::nullopt;
}

} // namespace

bool LootTab::IsShowedFullSlotsPopupWarning()
{
    return FullSlotsWarning.Get() != 0;
}

void LootTab::SetIsShowedFullSlotsPopupWarning(bool value)
{
    FullSlotsWarning.Set(value ? 1 : 0);
}

/// The popups show over the bars, in the menu's popup layer.
void LootTab::OnStart()
{
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu || !menu->lootSelectionMode)
        return;
    for (const Ref<Object>& popup : std::initializer_list<Ref<Object>>{OpenStarLootPopup->GetObject(),
                                                                       welcomeChestPopup->GetObject(), tutorialPopup})
        popup->SetParent(menu->lootSelectionMode, false);
}

// The rebuild catches up with changes made while the bar was disabled and, through OnDisable, off
// the event.
void LootTab::OnEnable()
{
    currentStarLootsOnView.clear();
    LootProfile::OnStarLootCountChanged.Add(this, &LootTab::OnStarLootCountChanged);
    SetLootTab();
}

void LootTab::OnDisable()
{
    LootProfile::OnStarLootCountChanged.RemoveAll(this);
}

void LootTab::OnStarLootCountChanged()
{
    UpdateLootTab();
}

// Redraws from the stored list without a flight. The slots are all emptied first, so one whose
// chest has gone needs no case of its own. Chests with a slot number outside the bar are left out.
void LootTab::SetLootTab()
{
    currentStarLootsOnView.clear();
    const std::vector<StarLoot> stored = LootProfile::GetAllStarLoot();
    for (const auto& slot : slots)
        slot->SetAsEmpty();
    // Worked out once for the whole bar, because one chest's timer decides what the tap text of
    // the waiting chests says.
    const bool busy = ChestClock::IsBusy(stored);
    for (const StarLoot& loot : stored) {
        if (loot.index < 0 || loot.index >= int(slots.size()))
            continue;
        const Ref<LootTabSlot>& slot = slots[size_t(loot.index)];
        currentStarLootsOnView.push_back(loot);
        if (!ChestClock::HasTime(loot)) {
            if (busy)
                slot->SetAsTopOpen();
            else
                slot->SetAsTopToUnclock();
            // SetAsFilled reads currentStarLoot, so it has to be set before the call.
            slot->currentStarLoot = loot;
            slot->SetAsFilled(busy);
        } else {
            slot->SetAsTopOpen();
            slot->SetAsCurrentFilled(loot);
            slot->PlayEffect();
        }
    }
    // Also ends the lock that FlyIn puts on the slots.
    SetSlotsPressable(true);

    const bool holdsLessonChest = std::ranges::any_of(
        stored, [](const StarLoot& loot) { return loot.lootData.ChestType == ChestType::TutorialChest; });
    // The bar can be rebuilt many times while the lesson message still waits in the queue; this
    // test keeps a second one out.
    const bool lessonQueued = std::ranges::any_of(NotifyController::messages, [](const NotifyController::Message& m) {
        return dynamic_cast<const LootTabTutorialMessageEvent*>(m.get()) != nullptr;
    });
    if (holdsLessonChest && !lessonQueued)
        NotifyController::PutInFront<LootTabTutorialMessageEvent>();
}

void LootTab::UpdateLootTab()
{
    // One flight at a time: a change during a flight is just noted, and Landed looks at the list
    // again.
    if (flying) {
        arrivedDuringFlight = true;
        return;
    }
    const std::vector<StarLoot> stored = LootProfile::GetAllStarLoot();
    const auto newcomer = std::ranges::find_if(
        stored, [this](const StarLoot& loot) { return !IsOnView(currentStarLootsOnView, loot.index); });
    // A flight needs a newcomer, a slot for it, a picture to copy and a bar that is on screen. A
    // change that just removed a chest also ends here, as it brings no newcomer.
    if (newcomer == stored.end() || newcomer->index >= int(slots.size()) || !StarChest || !StarChest->chestImage ||
        !GetObject()->IsActiveInHierarchy()) {
        SetLootTab();
        return;
    }
    FlyIn(*newcomer);
}

// Flies a copy of the star widget's picture, so the widget keeps its own. The copy hangs under the
// root object and is destroyed on landing.
void LootTab::FlyIn(const StarLoot& newcomer)
{
    flying = true;
    SetSlotsPressable(false);
    const Ref<Object> picture = StarChest->chestImage->GetObject();
    const Ref<Object> layer = GetObject()->Root();
    const Ref<Object> copy = Instantiate(picture, Placement(layer));
    copy->SetPosition(picture->Position());
    copy->SetAsLastSibling();
    copy->SetActive(true);
    const Vec3 target = slots[size_t(newcomer.index)]->GetObject()->Position();
    // Copied for the callbacks, which run after UpdateLootTab has returned and the list that
    // newcomer refers to is gone.
    const int index = newcomer.index;

    if (newcomer.lootData.ChestType == ChestType::WelcomeChest) {
        if (WelcomeChestSprite)
            if (const auto image = copy->GetComponent<Image>())
                image->SetSprite(WelcomeChestSprite);
        copy->SetPosition(layer->Position());
        copy->SetLocalScale(0);
        welcomeInFlight = true;
        // The chest grows to 2.5, rests for half a second, then shrinks to 1 while it jumps to the
        // slot. The jump takes 0.75 against the shrink's 0.4, so the jump decides when the chest
        // lands.
        Tween::Sequence(copy)
            .Append(Tween::Scale(copy, 2.5f, 0.5f).SetEase(Ease::OutBounce).SetDelay(0.45f))
            .AppendInterval(0.5f)
            .Append(Tween::Scale(copy, 1.0f, 0.4f))
            .Join(Tween::Jump(copy, target, 12, 1, 0.75f))
            .OnComplete(this, [this, copy, index] {
                Destroy(copy);
                // Both flags drop before the event and before Landed: a listener must find the
                // flight over, and Landed may call UpdateLootTab, which would just take a note if
                // flying were still set.
                flying = false;
                welcomeInFlight = false;
                OnWelcomeChestAnimationCompleted.SafeInvoke();
                Landed(index);
            });
        return;
    }
    Tween::Jump(copy, target, 11, 1, 1.0f).OnComplete(this, [this, copy, index] {
        Destroy(copy);
        flying = false;
        Landed(index);
    });
}

// Shows the landed chest in its slot, then starts the next flight if one is waiting. The old view
// is copied first, because SetLootTab replaces it with the stored chests.
void LootTab::Landed(int index)
{
    std::vector<StarLoot> shown = currentStarLootsOnView;
    SetLootTab();
    const Ref<LootTabSlot>& slot = slots[size_t(index)];
    // The frame is off if the chest left its slot during the flight; then no landing is played.
    if (slot->frame->IsActiveSelf())
        slot->PlayLanding();
    // Another chest came while this one flew: it flies next.
    if (std::exchange(arrivedDuringFlight, false)) {
        // Puts back the old view plus the landed chest, so that the waiting one counts as new
        // again. With slot 0 shown, 1 landing and 2 waiting, the rebuild gives 0, 1, 2 and this
        // makes it 0, 1; UpdateLootTab then flies 2.
        for (const StarLoot& loot : currentStarLootsOnView)
            if (loot.index == index)
                shown.push_back(loot);
        currentStarLootsOnView = shown;
        UpdateLootTab();
    }
}

void LootTab::SetSlotsPressable(bool pressable)
{
    for (const auto& slot : slots)
        slot->lootButton->SetInteractable(pressable);
}

// Tests the clock before the kind: a chest whose time has run out is opened at once, whatever its
// kind, and the popups are left for chests that still wait. A slot that is not in the list is
// ignored.
void LootTab::OnPressedLootTab(Ref<LootTabSlot> lootTabSlot)
{
    const auto position = std::ranges::find(slots, lootTabSlot);
    if (position == slots.end())
        return;
    const int index = int(position - slots.begin());
    const auto loot = SlotAt(index);
    if (!loot) {
        const Ref<Object> target = lootTabSlot->GetObject();
        const Ref<MenuController> menu = MenuController::Existing();
        const Ref<PlayScreen> play = menu ? menu->FindScreen<PlayScreen>() : Ref<PlayScreen>{};
        const Ref<Object> parent = play ? play->GetObject() : GetObject();
        LocalizationController::GetTranslateText("ToolTips", "chestSlot", [&](const std::string& text) {
            if (const Ref<ToolTipsController> tips = ToolTipsController::Instance())
                tips->ShowElement(text, target, parent);
        });
        return;
    }
    if (ChestClock::HasTime(*loot)) {
        const auto remaining = ChestClock::Remaining(*loot);
        if (!remaining) {
            SetWarningText("Something went wrong");
            return;
        }
        const bool welcome = loot->lootData.ChestType == ChestType::WelcomeChest;
        if (*remaining <= TimeSpan{}) {
            // At level 1 a welcome chest whose time is up stays in its slot; from level 2 it
            // opens.
            if (welcome && RegimeProfile::PlayerLevel() < WelcomeChestLevel)
                return;
            LootData chest = loot->lootData;
            chest.rewardType = welcome ? "WELCOME CHEST" : "STAR CHEST";
            LootProfile::RemoveStarLoot(index);
            LootProfile::SaveGiftLoot(chest, true, welcome, true);
            return;
        }
        if (welcome) {
            welcomeChestPopup->SetLootData(*loot);
            welcomeChestPopup->GetObject()->SetActive(true);
            return;
        }
    }
    if (loot->lootData.ChestType == ChestType::TutorialChest) {
        tutorialPopup->SetActive(true);
        return;
    }
    OpenStarLootPopup->SetPopup(*loot);
    OpenStarLootPopup->GetObject()->SetActive(true);
}

// Reads the list anew, so a popup that still offers the button cannot start a second timer.
// SetPopup then gets the slot as stored after the change, since the argument still lacks the new
// time.
void LootTab::PressedUnLock(const StarLoot& currentStarLoot)
{
    if (ChestClock::IsBusy(LootProfile::GetAllStarLoot()))
        return;
    LootProfile::AddStarLootDate(currentStarLoot.index, IndependentClock::Now());
    if (const auto restarted = SlotAt(currentStarLoot.index))
        OpenStarLootPopup->SetPopup(*restarted);
}

void LootTab::OpenWithDiaomond(const StarLoot& starLoot)
{
    LootData chest = starLoot.lootData;
    chest.rewardType = "STAR CHEST";
    LootProfile::RemoveStarLoot(starLoot.index);
    LootProfile::SaveGiftLoot(chest, true, true, true);
}

void LootTab::OpenLootFreely(int index)
{
    const std::vector<StarLoot> stored = LootProfile::GetAllStarLoot();
    if (index < 0 || index >= int(stored.size()))
        return;
    const StarLoot& loot = stored[size_t(index)];
    // The removal goes by the chest's own slot number, not by the argument: with chests in slots 1
    // and 3, an index of 1 means the chest in slot 3.
    LootProfile::RemoveStarLoot(loot.index);
    LootProfile::SaveGiftLoot(loot.lootData, true, true, false);
}

void LootTab::OpenTutorialChestFreely()
{
    for (const StarLoot& loot : LootProfile::GetAllStarLoot())
        if (loot.lootData.ChestType == ChestType::TutorialChest) {
            LootProfile::RemoveStarLoot(loot.index);
            LootProfile::SaveGiftLoot(loot.lootData, true, true, false);
            // Stops at the first match, so one call opens one chest and the loop does not go on
            // after the slots have changed.
            return;
        }
}

void LootTab::OpenTutorialChest()
{
    tutorialPopup->SetActive(false);
    for (const StarLoot& loot : LootProfile::GetAllStarLoot())
        if (loot.lootData.ChestType == ChestType::TutorialChest) {
            LootProfile::RemoveStarLoot(loot.index);
            LootProfile::SaveGiftLoot(loot.lootData, true, true, true);
            return;
        }
}

void LootTab::OpenFilledPopup()
{
    const Ref<MenuController> menu = MenuController::Existing();
    const Ref<PlayScreen> play = menu ? menu->FindScreen<PlayScreen>() : Ref<PlayScreen>{};
    const Ref<Object> parent = play ? play->GetObject() : GetObject();
    if (const auto popup = Instantiate<YouFillLootsPop>(FullSlotsPopupPath, Placement(parent)))
        popup->GetObject()->SetActive(true);
}

void LootTab::SetWarningText(const std::string& message)
{
    warningMessage->SetText(message);
    warningMessage->GetObject()->SetActive(true);
    // Without this, the timer of an earlier message would hide the new one too soon: a second
    // message at 1.5 would vanish at 2 instead of 3.5.
    warningTimer.Stop();
    warningTimer = CallAfter(2, [this] { warningMessage->GetObject()->SetActive(false); });
}
