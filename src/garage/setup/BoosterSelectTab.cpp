/*
 * Fills the booster slots of the race set-up and the list that offers a booster for one of them. A
 * press on an open slot remembers that slot and shows the list; a press on a card there sends its
 * id back to the tab, which updates the shared selection, redraws the slots, then saves the choice
 * and copies the records into the player's race. The static selection in RaceSetupSettings is the
 * state both sides read: the list marks its cards from it, and the tab refills its slots from it
 * on each enable. Cards and slots are the same component, told apart by which events have
 * listeners.
 */
#include "garage/setup/BoosterSelectTab.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerProfile.h"
#include "core/sound/SoundController.h"
#include "core/util/SetActiveIfBound.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/boosters/BoosterTimers.h"
#include "engine/base/Lists.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/league/GarageBoosterPopup.h"
#include "garage/setup/RaceSetupRules.h"
#include "garage/setup/SortRibbon.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/NotifyController.h"
#include "menu/widgets/RewardedAd.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "shop/ShopScreen.h"
#include "tutorial/menu/TutorialCarSelectMode.h"

#include <algorithm>

// Names under FIELDS are used in the code below without a check, while the OPTIONAL objects go
// through SetActiveIfBound or an explicit test. Moving a name from the first group to the second
// needs such a guard at each use.
REFLECT(AbilityLoot, FIELDS(abilityImage, abilityName, remainingAmountText),
        OPTIONAL(upgradableImage, selectedImage, emptySprite, greyImage, lockedBG, newBoosterText, lockedText,
                 lookButton, locked, lockImage, warning, remainingAmountParent, remainingAmountPassiveParent, adIcon,
                 infiniteFontSize),
        HANDLERS(OnPressed, OnPressedLookButton))
REFLECT(BoosterSelectionPopup, FIELDS(abilityLootPrefab, abilityLootScrollParent),
        OPTIONAL(closeable, halfShadow, buyMoreButton), HANDLERS(OnPressedBuyMore, OnPressedOutside))
REFLECT(BoosterSelectTab, FIELDS(abilityLoot, boosterSelectionPopup),
        OPTIONAL(boosterInfoBox, halfShadow, normalShadow), HANDLERS(OnPressedChangeAbility, CallLocked))

namespace {

constexpr float LockedTextSeconds = 2;
constexpr float SlotInterval = 0.25f;
// Used both for the uses added to the record and for the amount the gift message announces, so the
// two agree.
constexpr int AdUses = 3;
// The uses text's box: a count in a square, "∞" in a taller, narrower one, set a little up and left, where the sign
// sits in the middle of the badge.
constexpr Vec2 CountBox{60, 60};
constexpr Vec2 InfiniteBox{50, 70};
constexpr Vec2 InfiniteShift{-3, 5};
// SetUsesText compares its text with this constant to choose the font size, so unlimited uses must
// be written with exactly this text.
constexpr char Infinite[] = "∞";

// Searches the presets in order and gives null for an unknown id. Callers then fall back to a null
// sprite, the record's own name or level 0. The pointer is borrowed from the preset list, so it
// must not outlive the entry there.
const BoosterPreset* PresetOf(const std::string& id)
{
    for (const auto& preset : GameData::AllAbilities())
        if (preset->AbilityId == id)
            return preset.get();
    return nullptr;
}

// The share of cards collected towards the next level, held within 0 to 1: 4 of 10 gives 0.4, and
// 12 of 10 gives 1. Callers show the upgrade mark at 1 or more.
float CardFill(const PlayerBoosterData& record)
{
    const int needed = record.NeededAmountCollectedThisLevel();
    // Nothing needed gives 0, which avoids a division by zero and keeps the upgrade mark off.
    return needed <= 0 ? 0 : std::clamp(float(record.CollectedAmountOfCardAtThisLevel()) / float(needed), 0.f, 1.f);
}

} // namespace

// Sets `infinite` on each call, so the caller can pick the box and material that go with the text.
// A countable booster with 0 uses and no running time gives "0"; hiding that badge is left to the
// caller.
std::string UsesText(const PlayerBoosterData& record, bool& infinite)
{
    infinite = !BoosterSelectionPopup::IsCountable(record.boosterID) ||
               CountableBoosterTimingProfile::IsBoosterHaveTime(record.boosterID);
    return infinite ? Infinite : std::to_string(record.remainingAmount);
}

// Also stores the id that later presses on this card report, so a card must pass through here
// before its press can name a booster. `isUsed` false turns the "new" mark on.
void AbilityLoot::SetAbilityView(const std::shared_ptr<Sprite>& abilitySprite, bool isUsed, bool isUpgradable,
                                 const std::string& abilityNames, const std::string& id)
{
    abilityId = id;
    abilityImage->SetSprite(abilitySprite);
    abilityName->SetText(abilityNames);
    // The untranslated name set above stands until the translation arrives and replaces it. The
    // callback holds the label itself, not the card.
    LocalizationController::GetTranslateText("Abilities", BoosterTitleKey(abilityNames),
                                             [label = abilityName](const std::string& text) { label->SetText(text); });
    if (isUpgradable)
        SetAsUpgradable();
    else
        SetAsNonUpgradable();
    if (isUsed)
        SetAsNotNew();
    else
        SetAsNew();
}

void AbilityLoot::SetFreeAbilityLoot()
{
    abilityImage->SetSprite(emptySprite);
}

// Only dims the picture. Presses are refused by the separate `locked` flag, which Locked sets; the
// tab dims its slots without setting it, so their presses still reach OnLocked.
void AbilityLoot::SetAsLocked()
{
    abilityImage->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
}

void AbilityLoot::SetAsUnLocked()
{
    abilityImage->SetColor(Color(1, 1, 1, 1));
}

void AbilityLoot::Locked(bool state)
{
    SetActiveIfBound(lockedBG, state);
    locked = state;
}

void AbilityLoot::MakeGray(bool state)
{
    SetActiveIfBound(greyImage, state);
}

void AbilityLoot::SetAsSelected()
{
    SetActiveIfBound(selectedImage, true);
}

void AbilityLoot::SetAsNonSelected()
{
    SetActiveIfBound(selectedImage, false);
}

void AbilityLoot::SetAsUpgradable()
{
    SetActiveIfBound(upgradableImage, true);
}

void AbilityLoot::SetAsNonUpgradable()
{
    SetActiveIfBound(upgradableImage, false);
}

void AbilityLoot::SetAsNew()
{
    SetActiveIfBound(newBoosterText, true);
}

void AbilityLoot::SetAsNotNew()
{
    SetActiveIfBound(newBoosterText, false);
}

void AbilityLoot::SetUsesText(const std::string& text)
{
    // The count's size must be read before the first SetFontSize below. Read later, it could be
    // the larger size given to "∞", and counts would then keep that size.
    if (countFontSize <= 0)
        countFontSize = remainingAmountText->FontSize();
    remainingAmountText->SetText(text);
    remainingAmountText->SetFontSize(text == Infinite && infiniteFontSize > 0 ? infiniteFontSize : countFontSize);
}

void AbilityLoot::ShowUses(const std::string& text)
{
    SetUsesText(text);
    remainingAmountText->SetActive(true);
    SetActiveIfBound(remainingAmountParent, true);
}

void AbilityLoot::SetUsesBox(Vec2 size)
{
    RectLayout& box = remainingAmountText->Layout();
    box.SetAnchors(Vec2{0.5f}, Vec2{0.5f});
    box.SetSizeDelta(size);
}

void AbilityLoot::MoveUsesText(Vec2 at)
{
    remainingAmountText->Layout().SetAnchoredPosition(at);
}

void AbilityLoot::SetUsesMaterial(const TextMaterial& material)
{
    material.Apply(*remainingAmountText);
}

// A card with `locked` set explains itself in its own text and raises no event. Otherwise the
// press goes to OnLootPressed if it has a listener, and to OnLocked if not, which is how a closed
// slot of the tab gets its info box.
void AbilityLoot::OnPressed()
{
    if (locked) {
        if (!lockedText)
            return;
        const auto record = PlayerProfile::GetPlayerAbilityData(abilityId);
        const Ref<Label> label = lockedText;
        // Locked yet already collected gets a plain notice; a booster not collected gets the level
        // that unlocks it.
        if (record && record->isCollected()) {
            LocalizationController::GetTranslateText("UIPrefabs", "AbilityLoot_UseThisBoosterNot",
                                                     [label](const std::string& text) { label->SetText(text); });
        } else {
            const BoosterPreset* preset = PresetOf(abilityId);
            const std::string level = std::to_string(preset ? preset->collectableLevel : 0);
            // The second translation is requested inside the first one's callback, so both parts
            // are there when the sentence is joined. With level 4 the label reads the first part,
            // " 4 ", then the second part.
            LocalizationController::GetTranslateText(
                "UIPrefabs", "AbilityCardPrefab_unlockedLevelText", [label, level](const std::string& first) {
                    LocalizationController::GetTranslateText("UIPrefabs", "AbilityLoot_UseThisBooster",
                                                             [label, level, first](const std::string& second) {
                                                                 label->SetText(first + " " + level + " " + second);
                                                             });
                });
        }
        lockedText->SetActive(true);
        // The callback keeps its own reference to the label instead of capturing the card.
        CallAfter(LockedTextSeconds, [label] { label->SetActive(false); });
        return;
    }
    if (OnLootPressed.Count() > 0)
        OnLootPressed.SafeInvoke(Ref<AbilityLoot>(this));
    else
        OnLocked.SafeInvoke();
    if (const Ref<SoundController> sounds = SoundController::Instance())
        sounds->OnPressedButton();
}

void AbilityLoot::OnPressedLookButton()
{
    OnPressedLook.SafeInvoke(Ref<AbilityLoot>(this));
}

// An id with no preset counts as not countable, so UsesText gives it "∞" and the list lets it be
// picked without an ad.
bool BoosterSelectionPopup::IsCountable(const std::string& id)
{
    const BoosterPreset* preset = PresetOf(id);
    return preset && preset->countedBooster;
}

// Derives a card's whole look from the record, both when the list is built and when one booster
// changes. An owned card shows either its uses or, once spent, the passive badge with the ad icon;
// a card not owned shows neither.
void BoosterSelectionPopup::FillCard(AbilityLoot& card, const PlayerBoosterData& record)
{
    const bool owned = record.abilityCollected > 0;
    const bool countable = IsCountable(record.boosterID);
    const bool unlimited = countable && CountableBoosterTimingProfile::IsBoosterHaveTime(record.boosterID);
    // Running time outweighs the count: 0 uses with time left is unlimited, not spent.
    const bool spent = countable && !unlimited && record.remainingAmount <= 0;
    // A booster not owned yet shows its padlock alone: a number there would read as uses the player has.
    card.MakeGray(owned && spent);
    bool infinite = false;
    const std::string uses = UsesText(record, infinite);
    card.SetUsesText(uses);
    if (infinite)
        card.SetUsesBox(InfiniteBox);
    if (!countable)
        card.SetUsesMaterial(halfShadow);
    card.remainingAmountText->SetActive(owned && !spent);
    SetActiveIfBound(card.remainingAmountParent, owned && !spent);
    SetActiveIfBound(card.remainingAmountPassiveParent, owned && spent);
    SetActiveIfBound(card.adIcon, owned && spent);
    const BoosterPreset* preset = PresetOf(record.boosterID);
    // The "new" mark is for an owned, countable booster whose usedCount is still 0; all other
    // cards pass as used.
    card.SetAbilityView(preset ? preset->abilitySprite : nullptr, !(owned && countable && record.usedCount == 0),
                        CardFill(record) >= 1, preset ? preset->AbilityName : record.boosterName, record.boosterID);
    if (Lists::Contains(RaceSetupSettings::selectedAbilityIds, record.boosterID))
        card.SetAsSelected();
    else
        card.SetAsNonSelected();
}

// Builds the cards anew on each opening, from the current records. OnDisable destroys them, so no
// card carries over to the next opening.
void BoosterSelectionPopup::OnEnable()
{
    std::vector<PlayerBoosterData> records = GameData::AllPlayerAbilityDatas();
    // Three stable sorts, the least important first, since each keeps the earlier order among
    // equals. The result is uncountable before countable, owned before not owned within those,
    // then most uses first. Countable boosters with 5 owned, 9 not owned and 2 owned come out as
    // 5, 2, 9.
    std::ranges::stable_sort(records, std::greater{}, &PlayerBoosterData::remainingAmount);
    std::ranges::stable_sort(records, {}, [](const PlayerBoosterData& r) { return r.abilityCollected > 0 ? 0 : 1; });
    std::ranges::stable_sort(records, {}, [](const PlayerBoosterData& r) { return IsCountable(r.boosterID) ? 1 : 0; });
    if (makeShockWaveFirst) {
        const auto wave = std::ranges::find(records, std::string("shockwave_1"), &PlayerBoosterData::boosterID);
        // Rotating this one-element range brings the booster to the front and moves those before
        // it one place back, with their order unchanged.
        if (wave != records.end())
            std::rotate(records.begin(), wave, wave + 1);
        // The request holds for one opening only, and is used up even if the booster was not
        // found.
        makeShockWaveFirst = false;
    }
    for (const PlayerBoosterData& record : records) {
        const Ref<AbilityLoot> card = Instantiate(abilityLootPrefab, abilityLootScrollParent);
        card->GetObject()->SetName(record.boosterID);
        card->MakeGray(false);
        card->Locked(record.abilityCollected <= 0);
        FillCard(*card, record);
        SetActiveIfBound(card->lockImage, record.abilityCollected <= 0);
        card->OnLootPressed.Add(this, &BoosterSelectionPopup::OnPressedLoot);
        // The key HandleBoosterUpdated uses to refresh a single card without rebuilding the list.
        boosterDictionary[record.boosterID] = card;
        card->SetActive(true);
    }
    OnEnabled.SafeInvoke();
}

void BoosterSelectionPopup::OnDisable()
{
    for (const auto& [id, card] : boosterDictionary)
        if (card) {
            SetActiveIfBound(card->lockedText ? Ref<Object>(card->lockedText->GetObject()) : Ref<Object>(), false);
            Destroy(Ref<Object>(card->GetObject()));
        }
    boosterDictionary.clear();
    SetActiveIfBound(buyMoreButton, true);
}

void BoosterSelectionPopup::OnPressedLoot(Ref<AbilityLoot> card)
{
    // Copied out of the card, because closing the popup destroys its cards while the id is still
    // needed by the reward callback.
    const std::string id = card->abilityId;
    const auto record = PlayerProfile::GetPlayerAbilityData(id);
    if (!record)
        return;
    // A booster with something to use is chosen at once. The rest are countable ones with no uses
    // and no running time, and these go on to the ad.
    if (!IsCountable(id) || record->remainingAmount > 0 || CountableBoosterTimingProfile::IsBoosterHaveTime(id)) {
        OnSelectedAbilityLoot.SafeInvoke(id);
        SetActive(false);
        return;
    }
    // The reward step. The list closes, the record is saved with more uses, and the list opens
    // again, so OnEnable rebuilds the cards from the new count: 0 uses become 3, and the next
    // press on that card selects it.
    const auto grant = [this, id] {
        SetActive(false);
        if (auto more = PlayerProfile::GetPlayerAbilityData(id)) {
            more->remainingAmount += AdUses;
            PlayerProfile::SavePlayerAbilityData(*more, true);
        }
        auto gift = std::make_shared<CollectableGiftMessageEvent>();
        gift->countableBoosterPair.push_back({id, AdUses});
        gift->dontPassNextMessage = true;
        NotifyController::PlayerProfileEventListenerAddFirst(gift, true);
        SetActive(true);
    };
    RewardedAd::TryShow(this, grant, {"GetCountableBooster", "BoosterSelectionPopup", "CountableBooster"});
}

// Does nothing for a booster without a card, which includes any time the list is closed, as
// OnDisable empties the dictionary.
void BoosterSelectionPopup::HandleBoosterUpdated(const std::string& id)
{
    const Ref<AbilityLoot>* card = boosterDictionary.Find(id);
    if (!card)
        return;
    if (const auto record = PlayerProfile::GetPlayerAbilityData(id))
        FillCard(**card, *record);
}

void BoosterSelectionPopup::OnPressedBuyMore()
{
    ShopScreen::Open(ShopScreen::Section::CountableBoosterSection);
    SetActive(false);
}

void BoosterSelectionPopup::OnPressedOutside()
{
    if (!closeable)
        SetActive(false);
}

// These listeners are added once, on waking. The slots' press listeners differ with the number of
// boosters owned, so OnEnable sets them again each time.
void BoosterSelectTab::OnWake()
{
    boosterSelectionPopup->OnSelectedAbilityLoot.Add(this, &BoosterSelectTab::OnPressedPopupAbility);
    for (const Ref<AbilityLoot>& slot : abilityLoot)
        slot->OnPressedLook.Add(this, &BoosterSelectTab::OnPressedBoosterPopupLook);
}

// Resets every slot first and only then fills those with a selected booster, so nothing remains
// from the last time the tab was shown.
void BoosterSelectTab::OnEnable()
{
    for (const Ref<AbilityLoot>& slot : abilityLoot)
        slot->SetFreeAbilityLoot();
    filledAbilityLoot.clear();
    int owned = 0;
    for (const PlayerBoosterData& record : GameData::AllPlayerAbilityDatas())
        owned += record.abilityCollected > 0;
    // One slot opens for each owned booster, from the left. With 2 owned and 3 slots, slots 0 and
    // 1 open and slot 2 stays locked.
    openSlots = owned;
    for (size_t i = 0; i < abilityLoot.size(); ++i) {
        const Ref<AbilityLoot>& slot = abilityLoot[i];
        // Both events are emptied before one gets its listener. Otherwise each enable would add
        // another, and a slot that has since opened would still call CallLocked.
        slot->OnLocked.Clear();
        slot->OnLootPressed.Clear();
        SetActiveIfBound(slot->lookButton, false);
        SetActiveIfBound(slot->remainingAmountParent, false);
        SetActiveIfBound(slot->newBoosterText, false);
        if (static_cast<int>(i) >= owned) {
            slot->SetAsLocked();
            slot->SetAsNonUpgradable();
            slot->OnLocked.Add(this, &BoosterSelectTab::CallLocked);
        } else {
            slot->SetAsUnLocked();
            // The handler has an empty body, but its presence matters: AbilityLoot::OnPressed
            // falls back to OnLocked when OnLootPressed has no listener, so without it an open
            // slot would act as a locked one.
            slot->OnLootPressed.Add(this, &BoosterSelectTab::OnPressedAbilityLoot);
        }
        // Hidden until MakeOpenAnimation reveals the slots one by one.
        slot->SetActive(false);
    }
    CheckAbilityLoots();
    const auto& ids = RaceSetupSettings::selectedAbilityIds;
    // Position i in the selection belongs to slot i. An id without a record leaves its slot empty,
    // and later ids do not move up.
    for (size_t i = 0; i < ids.size() && i < abilityLoot.size(); ++i) {
        const auto record = PlayerProfile::GetPlayerAbilityData(ids[i]);
        if (!record)
            continue;
        const Ref<AbilityLoot>& slot = abilityLoot[i];
        ShowSlotUses(*slot, *record);
        const BoosterPreset* preset = PresetOf(ids[i]);
        slot->SetAbilityView(preset ? preset->abilitySprite : nullptr, record->usedCount != 0,
                             CardFill(*record) >= 1 && !record->IsMaximumLevelReached(),
                             preset ? preset->AbilityName : record->boosterName, ids[i]);
        filledAbilityLoot[slot] = ids[i];
        SetActiveIfBound(slot->lookButton, true);
    }
    MakeOpenAnimation();
    CheckBoosterSelectTutorial();
}

void BoosterSelectTab::OnDisable()
{
    OnDisabled.SafeInvoke();
    for (const Ref<AbilityLoot>& slot : abilityLoot)
        slot->OnLootPressed.Clear();
    boosterSelectionPopup->SetActive(false);
    CancelCalls();
}

// Slots appear from the left at steps of 0.25 s: the first after 0.25 s, the second after 0.5 s,
// the third after 0.75 s.
void BoosterSelectTab::MakeOpenAnimation()
{
    for (size_t i = 0; i < abilityLoot.size(); ++i)
        CallAfter(float(i + 1) * SlotInterval, [slot = abilityLoot[i]] { slot->SetActive(true); });
}

void BoosterSelectTab::OnPressedChangeAbility(int slot)
{
    // A locked slot answers with the info box, through its own press.
    if (slot < 0 || slot >= std::min(openSlots, static_cast<int>(abilityLoot.size())))
        return;
    currentSelectedAbilityLoot = abilityLoot[slot];
    boosterSelectionPopup->SetActive(true);
}

// Puts the picked booster in the remembered slot. If another slot holds it, the two swap: with A,
// B, C and C picked for slot 0, the slots become C, B, A. Picking the booster already there
// changes nothing.
void BoosterSelectTab::OnPressedPopupAbility(std::string abilityId)
{
    if (!currentSelectedAbilityLoot)
        return;
    const auto at = std::ranges::find(abilityLoot, currentSelectedAbilityLoot);
    const int index = static_cast<int>(at - abilityLoot.begin());
    const std::string* shown = filledAbilityLoot.Find(currentSelectedAbilityLoot);
    // Copied rather than kept as a pointer, because Put overwrites this map entry before the old
    // id goes to the other slot.
    const std::string old = shown ? *shown : std::string();
    if (old == abilityId)
        return;
    Ref<AbilityLoot> other;
    for (const auto& [slot, id] : filledAbilityLoot)
        if (id == abilityId && slot != currentSelectedAbilityLoot)
            other = slot;
    // A slot with no booster of its own takes no booster from another slot.
    if (old.empty() && other)
        return;
    RaceSetupSettings::selectedAbilityIds =
        RaceSetupRules::PutBooster(RaceSetupSettings::selectedAbilityIds, index, abilityId);
    Put(currentSelectedAbilityLoot, abilityId);
    if (other)
        Put(other, old);

    auto& limitless = PlayerCarAbilityViewController::limitlessCountableBoosters;
    // Rebuilt from the whole selection, so a booster just replaced drops out and only countable
    // ones with running time remain.
    limitless.clear();
    for (const std::string& id : RaceSetupSettings::selectedAbilityIds)
        if (IsCountable(id) && CountableBoosterTimingProfile::IsBoosterHaveTime(id))
            limitless.push_back(id);
    RaceSetupSettings::SaveUsedBoosters(RaceSetupSettings::selectedAbilityIds);
    // The race keeps copies of the records, so they are taken after Put has saved the raised
    // usedCount. Without a selected race or a player in it, only the saved selection changes.
    if (RaceSettings::selectedLootInfo && RaceSettings::selectedLootInfo->playerRace) {
        auto& boosters = RaceSettings::selectedLootInfo->playerRace->AbilityDatas;
        boosters.clear();
        for (const std::string& id : RaceSetupSettings::selectedAbilityIds)
            if (const auto record = PlayerProfile::GetPlayerAbilityData(id))
                boosters.push_back(*record);
    }
    // Comes last, because the warning depends on both the usedCount values and the race's booster
    // list changed above.
    CheckAbilityLoots();
}

// Draws the booster in the slot, counts the placing as a use and records which booster the slot
// holds. With no record for the id, the slot and the map stay as they were.
void BoosterSelectTab::Put(const Ref<AbilityLoot>& slot, const std::string& booster)
{
    auto record = PlayerProfile::GetPlayerAbilityData(booster);
    if (!record)
        return;
    bool infinite = false;
    slot->ShowUses(UsesText(*record, infinite));
    slot->SetUsesBox(infinite ? InfiniteBox : CountBox);
    // A booster of a count is drawn with the half shadow, then the full one: the full one is what stays.
    slot->SetUsesMaterial(IsCountable(booster) ? normalShadow : halfShadow);
    const BoosterPreset* preset = PresetOf(booster);
    slot->SetAbilityView(preset ? preset->abilitySprite : nullptr, !IsCountable(booster) || record->usedCount != 0,
                         CardFill(*record) >= 1, preset ? preset->AbilityName : record->boosterName, booster);
    // Raised after the view is drawn, so a countable booster placed for the first time still shows
    // its "new" mark. A later UpdateBoosterView finds 1 and removes it.
    ++record->usedCount;
    PlayerProfile::SavePlayerAbilityData(*record, true);
    filledAbilityLoot[slot] = booster;
    SetActiveIfBound(slot->lookButton, true);
}

void BoosterSelectTab::ShowSlotUses(AbilityLoot& slot, const PlayerBoosterData& record) const
{
    bool infinite = false;
    slot.ShowUses(UsesText(record, infinite));
    if (!infinite)
        return;
    slot.SetUsesBox(InfiniteBox);
    slot.MoveUsesText(InfiniteShift);
    slot.SetUsesMaterial(halfShadow);
}

void BoosterSelectTab::OnPressedBoosterPopupLook(Ref<AbilityLoot> slot)
{
    OpenBoosterPopup.SafeInvoke(slot->abilityId);
}

// Redraws the slot that holds this booster and stops at the first match. A booster in no slot
// changes nothing.
void BoosterSelectTab::UpdateBoosterView(const std::string& boosterId)
{
    for (const auto& [slot, id] : filledAbilityLoot) {
        if (id != boosterId)
            continue;
        const auto record = PlayerProfile::GetPlayerAbilityData(id);
        if (!record)
            return;
        SetActiveIfBound(slot->lookButton, true);
        ShowSlotUses(*slot, *record);
        const BoosterPreset* preset = PresetOf(id);
        slot->SetAbilityView(preset ? preset->abilitySprite : nullptr, !IsCountable(id) || record->usedCount > 0,
                             CardFill(*record) >= 1, record->boosterName, id);
        CheckAbilityLoots();
        return;
    }
}

// Reached from a locked slot's press through OnLocked, and also registered as a handler of its
// own.
void BoosterSelectTab::CallLocked()
{
    SetActiveIfBound(boosterInfoBox, true);
}

// True when the player owns a countable booster that has never been used and is not among the
// race's boosters. Despite the name, it looks for an unused one.
bool BoosterSelectTab::IsAnyUsed() const
{
    std::vector<std::string> racing;
    if (RaceSettings::selectedLootInfo && RaceSettings::selectedLootInfo->playerRace)
        for (const auto& record : RaceSettings::selectedLootInfo->playerRace->AbilityDatas)
            racing.push_back(record.boosterID);
    // With no race record the list of racing ids is empty, so every owned, countable, unused
    // booster counts.
    for (const PlayerBoosterData& record : GameData::AllPlayerAbilityDatas())
        if (record.abilityCollected > 0 && record.usedCount == 0 && IsCountable(record.boosterID) &&
            !Lists::Contains(racing, record.boosterID))
            return true;
    return false;
}

// The answer concerns the player's whole collection, so all slots show or hide the warning
// together.
void BoosterSelectTab::CheckAbilityLoots()
{
    const bool any = IsAnyUsed();
    for (const Ref<AbilityLoot>& slot : abilityLoot)
        SetActiveIfBound(slot->warning, any);
}

void BoosterSelectTab::CheckBoosterSelectTutorial()
{
    if (!TutorialCarSelectMode::ShouldStartBoosterLesson(*this))
        return;
    if (const Ref<MenuController> menu = MenuController::Existing())
        menu->StartFourthBoosterSelectTutorial(this);
}

void BoosterSelectTab::ShowBoosterPopup(const std::string& boosterId)
{
    auto booster = PlayerProfile::GetPlayerAbilityData(boosterId);
    if (!booster) {
        Log::Warning("No booster");
        return;
    }
    // A look counts as a use, so usedCount going from 0 to 1 takes the "new" mark off. It is saved
    // before UpdateBoosterView, which reads the record again, and it stays counted even if no
    // popup can be opened.
    ++booster->usedCount;
    PlayerProfile::SavePlayerAbilityData(*booster, true);
    UpdateBoosterView(boosterId);
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu || !menu->garageBoosterPopup)
        return;
    menu->garageBoosterPopup->openCoin = true;
    // The popup is filled from a newly read record before it is activated.
    if (const auto fresh = PlayerProfile::GetPlayerAbilityData(boosterId))
        menu->garageBoosterPopup->SetBoosterPopup(*fresh);
    menu->garageBoosterPopup->GetObject()->SetActive(true);
}
