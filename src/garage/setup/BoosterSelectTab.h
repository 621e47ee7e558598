#pragma once

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "garage/setup/TextMaterial.h"

#include <string>
#include <vector>

class Button;
class Image;
class Label;
class Sprite;

/// One booster as a card: a slot of the chooser, or an entry of the list.
class AbilityLoot : public Component {
    COMPONENT(AbilityLoot, Component)

public:
    void SetAbilityView(const std::shared_ptr<Sprite>& abilitySprite, bool isUsed, bool isUpgradable,
                        const std::string& abilityNames, const std::string& id);
    void SetFreeAbilityLoot();
    void SetAsLocked();
    void SetAsUnLocked();
    void Locked(bool state);
    void MakeGray(bool state);
    void SetAsSelected();
    void SetAsNonSelected();
    void SetAsUpgradable();
    void SetAsNonUpgradable();
    void SetAsNew();
    void SetAsNotNew();
    /// The uses badge: a count, or "∞".
    void ShowUses(const std::string& text);
    /// Only the text, which "∞" draws at `infiniteFontSize`.
    void SetUsesText(const std::string& text);
    /// The uses text's box, centred on its badge, and where it stands there; "∞" wants a taller, narrower box.
    void SetUsesBox(Vec2 size);
    void MoveUsesText(Vec2 at);
    void SetUsesMaterial(const TextMaterial& material);
    void OnPressed();
    void OnPressedLookButton();

    Event<Ref<AbilityLoot>> OnLootPressed;
    Event<Ref<AbilityLoot>> OnPressedLook;
    Event<> OnLocked;
    Ref<Image> abilityImage;
    Ref<Object> upgradableImage;
    Ref<Object> selectedImage;
    std::shared_ptr<Sprite> emptySprite;
    Ref<Object> greyImage;
    Ref<Object> lockedBG;
    Ref<Label> abilityName;
    Ref<Object> newBoosterText;
    Ref<Label> remainingAmountText;
    Ref<Label> lockedText;
    Ref<Object> lookButton;
    bool locked = false;
    Ref<Object> lockImage;
    Ref<Object> warning;
    Ref<Object> remainingAmountParent;
    Ref<Object> remainingAmountPassiveParent;
    Ref<Object> adIcon;
    /// "∞" is a flat sign, lost at the size that suits a count; 0 draws it at the count's size.
    float infiniteFontSize = 0;
    std::string abilityId;

private:
    /// The uses text's authored size, kept the first time the text is set.
    float countFontSize = 0;
};

/// The list of every booster to pick one for a slot.
class BoosterSelectionPopup : public Component {
    COMPONENT(BoosterSelectionPopup, Component)

public:
    inline static bool makeShockWaveFirst = false;

    static bool IsCountable(const std::string& id);
    void OnPressedLoot(Ref<AbilityLoot> card);
    void HandleBoosterUpdated(const std::string& id);
    void OnPressedBuyMore();
    /// A tap on the list beside its cards.
    void OnPressedOutside();

    OrderedMap<std::string, Ref<AbilityLoot>> boosterDictionary;
    Event<std::string> OnSelectedAbilityLoot;
    Prefab<AbilityLoot> abilityLootPrefab;
    Ref<Object> abilityLootScrollParent;
    bool closeable = false;
    Event<> OnEnabled;
    TextMaterial halfShadow;
    Ref<Object> buyMoreButton;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FillCard(AbilityLoot& card, const struct PlayerBoosterData& record);
};

/// The three boosters of the next race, and the way to change them.
class BoosterSelectTab : public Component {
    COMPONENT(BoosterSelectTab, Component)

public:
    /// Set by the lesson that runs the chooser.
    inline static bool IsTutorial = false;

    void OnPressedChangeAbility(int slot);
    void OnPressedPopupAbility(std::string abilityId);
    void OnPressedBoosterPopupLook(Ref<AbilityLoot> slot);
    void UpdateBoosterView(const std::string& boosterId);
    /// Counts a look at the booster and opens its popup in the menu, where a refill or an upgrade can be bought.
    void ShowBoosterPopup(const std::string& boosterId);
    void CallLocked();
    void OnPressedAbilityLoot(Ref<AbilityLoot>) {}
    bool IsAnyUsed() const;
    void CheckAbilityLoots();
    static bool IsCountable(const std::string& id) { return BoosterSelectionPopup::IsCountable(id); }
    void MakeOpenAnimation();
    void CheckBoosterSelectTutorial();

    std::vector<Ref<AbilityLoot>> abilityLoot;
    Ref<AbilityLoot> currentSelectedAbilityLoot;
    OrderedMap<Ref<AbilityLoot>, std::string> filledAbilityLoot;
    Ref<BoosterSelectionPopup> boosterSelectionPopup;
    Ref<Object> boosterInfoBox;
    Event<std::string> OpenBoosterPopup;
    Event<> OnDisabled;
    TextMaterial halfShadow;
    TextMaterial normalShadow;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Put(const Ref<AbilityLoot>& slot, const std::string& booster);
    /// The uses badge of a slot as the tab shows it, or refreshes it.
    void ShowSlotUses(AbilityLoot& slot, const struct PlayerBoosterData& record) const;

    int openSlots = 0;
};

/// A booster's uses for its badge: its count, or "∞" while unlimited or not countable.
std::string UsesText(const struct PlayerBoosterData& record, bool& infinite);
