/*
 * Declares the booster card and the grid that fills it. The screen drives a card through its
 * setters, and the card answers with a press event that carries itself; it keeps no booster id, so
 * the screen finds the id in its map. Setting up the grid takes two steps in a fixed order: the
 * routine that creates the cards over several frames, then the method that binds them to boosters
 * and subscribes to profile changes.
 */
#pragma once

#include "core/profile/PlayerBoosterData.h"
#include "engine/base/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

class Image;
class Label;
class Slider;
class Sprite;

/// One booster of the garage: picture, name, level, card bar, uses left of a countable one, and a lock with the level
/// that opens it.
class BoosterCard : public Component, public PointerClickHandler {
    COMPONENT(BoosterCard, Component)

public:
    void SetAbilityViewCard(const PlayerBoosterData& playerAbilityData);
    void AbilityUnlockedText(const std::string& levelName);
    void RemoveUnlockText();
    void SetLevelUp();
    void RemoveLevelUp();
    void SetAsNew();
    void SetAsNotNew();

    void OnPointerClick(const PointerEvent& event) override;

    Ref<Label> abilityNameText, abilityUnclockedText, boosterLevelText, collectedCarAtThisLevelText,
        neededCollectAmountAtThisLevelText, slash, remainingAmountText;
    Ref<Image> abilityImage, sliderImage, levelupImage, lockImage, cardBodyImage;
    std::shared_ptr<Sprite> countableBoosterSprite;
    Ref<Slider> levelSlider;
    Event<Ref<BoosterCard>> OnPressedToCard;
    Ref<Object> newCardText, level, fillableSlider, barIcon, levelIcon, remainingAmountParent;
    // True makes the card ignore clicks.
    bool closeClick = false;
};

/// The garage's booster grid: the instant-booster and perfect-launch cards at its head, then one card per booster, the
/// collected ones first.
class AbilityCardsScreen : public Component {
    COMPONENT(AbilityCardsScreen, Component)

public:
    static constexpr const char* InstantBoosterPopupPath = "Popups/MenuScenePopups/InstantBoosterPopup";
    static constexpr const char* PerfectLaunchPopupPath = "Popups/MenuScenePopups/PerfectLaunchPopup";

    // Spans at least one frame per card. The callback may be empty; otherwise it is called once,
    // at the end.
    Routine InitBoosterScreen(std::function<void()> completed);
    void InitiliazeAbilityCardsScreen();
    void UpdateCard(const std::string& boosterId);
    void UpdateCards();
    void CheckHeader();
    void UpdatedInstantBoosterAmount(int amount);
    void OnUpdatePerfectLaunchAmount(int amount);
    void OnPresssedInstantBooster();
    void OnPressedPerfectLaunchCard();
    void SetInstantAndPerfectTimer();
    void OnPressedAbilityCard(Ref<BoosterCard> card);
    void HandleUpdatedBoosterData(const PlayerBoosterData& record);

    // Holds only boosters that have been given a card, so it is empty until
    // InitiliazeAbilityCardsScreen has run.
    const std::map<std::string, Ref<BoosterCard>>& Cards() const { return abilityCarViewDictionary; }

    Prefab<BoosterCard> abilityCardPrefab;
    Event<std::string> OnPressedAbilityCardView;
    Ref<Object> collectedScrollParent, collectableScrollParent, collectableHeader;
    Ref<Object> InstantBoosterObject, perfectLaunchObject;
    Ref<Object> instantPopupParent;
    // Tells that the blank cards exist, not that they have been bound to boosters.
    bool isInit = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Fill(const Ref<BoosterCard>& card, const PlayerBoosterData& record);
    Routine Countdown(bool instant);
    Ref<Label> CountLabel(bool instant) const;

    // Cards created but not yet given to a booster; a card leaves this queue as it enters the map.
    std::deque<Ref<BoosterCard>> boosterCards;
    std::map<std::string, Ref<BoosterCard>> abilityCarViewDictionary;
    // Looked up by name in each OnEnable and possibly empty, so test them before use.
    Ref<Label> instantTimeText, perfectTimeText;
    RoutineHandle instantTimeCoroutine, perfectTimeCoroutine;
    bool filled = false;
};
