/*
 * Fills and refreshes the garage's booster cards and the two timed-booster counters above them.
 * Cards are first created into a pool, one per frame, then handed out in garage order and kept in
 * a map by booster id. That map serves both directions, from changed data to its card and from a
 * pressed card to its id. Each refresh goes through Fill, which sets a card from one record. The
 * counters show either a stock or a countdown, and a countdown that runs out hands back to the
 * method that chooses between the two.
 */
#include "garage/league/AbilityCardsScreen.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/boosters/BoosterTimers.h"
#include "engine/base/DateTime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "garage/league/GarageBadges.h"
#include "garage/setup/SortRibbon.h"
#include "services/clock/IndependentClock.h"

#include <fmt/format.h>

REFLECT(BoosterCard,
        FIELDS(abilityNameText, abilityUnclockedText, boosterLevelText, collectedCarAtThisLevelText,
               neededCollectAmountAtThisLevelText, slash, remainingAmountText, abilityImage, sliderImage, levelupImage,
               lockImage, cardBodyImage, levelSlider, newCardText, level, fillableSlider, barIcon, levelIcon,
               remainingAmountParent),
        OPTIONAL(countableBoosterSprite, closeClick))

REFLECT(AbilityCardsScreen,
        FIELDS(abilityCardPrefab, collectedScrollParent, collectableScrollParent, collectableHeader,
               InstantBoosterObject, perfectLaunchObject, instantPopupParent),
        HANDLERS(OnPresssedInstantBooster, OnPressedPerfectLaunchCard))

namespace {

constexpr Color Green{0, 1, 0, 1};
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
constexpr const char* Unlimited = "\u221E";

// Finds the label by object name below the card. The result is empty when there is no such object,
// so callers test it before use.
Ref<Label> ChildLabel(const Ref<Object>& card, std::string_view name)
{
    const Ref<Object> found = card->FindDescendant(name);
    return found ? found->GetComponent<Label>() : Ref<Label>{};
}

} // namespace

// The card.

void BoosterCard::SetAbilityViewCard(const PlayerBoosterData& record)
{
    // An id without a preset leaves the card as it was.
    const std::shared_ptr<BoosterPreset> preset = GameData::FindBooster(record.boosterID);
    if (!preset)
        return;
    abilityImage->SetSprite(preset->abilitySprite);

    // The uses-left badge is for countable boosters with at least one card collected. While the
    // booster has time running, the infinity sign stands in place of the number.
    if (preset->countedBooster && record.abilityCollected > 0) {
        remainingAmountParent->SetActive(true);
        if (countableBoosterSprite)
            cardBodyImage->SetSprite(countableBoosterSprite);
        remainingAmountText->SetText(CountableBoosterTimingProfile::IsBoosterHaveTime(record.boosterID)
                                         ? std::string(Unlimited)
                                         : std::to_string(record.remainingAmount));
    } else {
        remainingAmountParent->SetActive(false);
    }

    LocalizationController::GetTranslateText("Abilities", BoosterTitleKey(preset->AbilityName),
                                             [this](const std::string& text) { abilityNameText->SetText(text); });

    level->SetActive(record.isCollected());
    boosterLevelText->SetText(std::to_string(record.boosterLevel));

    const int collected = record.CollectedAmountOfCardAtThisLevel();
    const int needed = record.NeededAmountCollectedThisLevel();
    // At the top level the bar is full and the slash label carries the whole message. Below it the
    // same label holds the complete fraction: 3 of 10 cards gives "3/10" and a bar at 0.3.
    if (record.IsMaximumLevelReached()) {
        slash->SetText("MAX LEVEL");
        levelSlider->SetValueWithoutNotify(1);
        collectedCarAtThisLevelText->SetActive(false);
        neededCollectAmountAtThisLevelText->SetActive(false);
    } else {
        slash->SetText(fmt::format("{}{}{}", collected, "/", needed));
        levelSlider->SetValueWithoutNotify(float(collected) / float(needed));
    }
}

// Puts the card into its locked look; despite the name, the text tells which level opens the
// booster. RemoveUnlockText switches back each part that is switched here, so a part added to one
// method belongs in the other as well, because cards are refilled in place.
void BoosterCard::AbilityUnlockedText(const std::string& levelName)
{
    // levelName is captured by value, so the callback does not depend on the caller's string still
    // being there.
    LocalizationController::GetTranslateText(
        "UIPrefabs", "AbilityCardPrefab_unlockedLevelText",
        [this, levelName](const std::string& text) { abilityUnclockedText->SetText(text + " " + levelName); });
    abilityUnclockedText->SetActive(true);
    abilityImage->SetColor(Grey);
    lockImage->SetActive(true);
    fillableSlider->SetActive(false);
    barIcon->SetActive(false);
    levelIcon->SetActive(false);
    boosterLevelText->SetActive(false);
}

void BoosterCard::RemoveUnlockText()
{
    abilityUnclockedText->SetActive(false);
    abilityImage->SetColor(Colors::White);
    lockImage->SetActive(false);
    fillableSlider->SetActive(true);
    barIcon->SetActive(true);
    levelIcon->SetActive(true);
    boosterLevelText->SetActive(true);
}

void BoosterCard::SetLevelUp()
{
    levelupImage->SetActive(true);
    sliderImage->SetColor(Green);
}

void BoosterCard::RemoveLevelUp()
{
    levelupImage->SetActive(false);
    sliderImage->SetColor(Colors::White);
}

void BoosterCard::SetAsNew()
{
    newCardText->SetActive(true);
}

void BoosterCard::SetAsNotNew()
{
    newCardText->SetActive(false);
}

void BoosterCard::OnPointerClick(const PointerEvent&)
{
    // With closeClick set the card is for display only, and no listener hears of the click.
    if (closeClick)
        return;
    OnPressedToCard.SafeInvoke(Ref<BoosterCard>(this));
}

// The grid.

Routine AbilityCardsScreen::InitBoosterScreen(std::function<void()> completed)
{
    // Makes blank cards only. InitiliazeAbilityCardsScreen binds them to boosters and has to wait
    // until this routine is done, as it works once and stops when the pool is empty.
    boosterCards.clear();
    // Waiting a frame after each card spreads the cost of creating them. The count is read once,
    // so the loop does not depend on the booster list staying the same meanwhile.
    for (size_t count = GameData::AllPlayerAbilityDatas().size(); count > 0; --count) {
        boosterCards.push_back(Instantiate(abilityCardPrefab, collectableScrollParent));
        co_await NextFrame();
    }
    // Set before the callback, so a callback that looks at the flag finds it true.
    isInit = true;
    if (completed)
        completed();
}

void AbilityCardsScreen::InitiliazeAbilityCardsScreen()
{
    // The exchange returns the old flag while setting it, so a second call neither subscribes
    // again nor takes more cards from the pool.
    if (std::exchange(filled, true))
        return;
    PlayerProfile::OnPlayerBoosterDataChanged.Add(this, &AbilityCardsScreen::HandleUpdatedBoosterData);
    for (const PlayerBoosterData& booster : GarageBoosterOrder(GameData::AllPlayerAbilityDatas())) {
        // Boosters beyond the number of pooled cards get no card.
        if (boosterCards.empty())
            break;
        const Ref<BoosterCard> card = boosterCards.front();
        boosterCards.pop_front();
        Fill(card, booster);
        abilityCarViewDictionary[booster.boosterID] = card;
        card->OnPressedToCard.Add(this, &AbilityCardsScreen::OnPressedAbilityCard);
        card->GetObject()->SetActive(true);
    }
}

// Both sides of each choice below set the same parts, so a card can be filled again over an
// earlier state. A booster that gains its first card moves to the collected parent here.
void AbilityCardsScreen::Fill(const Ref<BoosterCard>& card, const PlayerBoosterData& record)
{
    if (record.abilityCollected > 0) {
        card->GetObject()->SetParent(collectedScrollParent, false);
        // A booster counts as new from its first card until its first use.
        if (record.usedCount <= 0)
            card->SetAsNew();
        else
            card->SetAsNotNew();
    } else {
        card->GetObject()->SetParent(collectableScrollParent, false);
        card->SetAsNotNew();
    }
    // A booster with cards is open even if isUnlockable says otherwise; without either, the card
    // names the level that opens it.
    if (record.isUnlockable() || record.abilityCollected > 0)
        card->RemoveUnlockText();
    else
        card->AbilityUnlockedText(GameData::GetRegimeTrophyNameFromLevel(record.collectableLevel));
    card->SetAbilityViewCard(record);
    // 12 cards of 10 needed give 1.2 and light the level-up mark; 9 of 10 give 0.9 and clear it.
    if (float(record.CollectedAmountOfCardAtThisLevel()) / float(record.NeededAmountCollectedThisLevel()) >= 1)
        card->SetLevelUp();
    else
        card->RemoveLevelUp();
}

void AbilityCardsScreen::UpdateCard(const std::string& boosterId)
{
    // The record is looked up afresh by id, so the card shows what GameData holds now. An id
    // without a card or without a record changes nothing.
    const auto card = abilityCarViewDictionary.find(boosterId);
    if (card == abilityCarViewDictionary.end())
        return;
    for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
        if (booster.boosterID == boosterId) {
            Fill(card->second, booster);
            return;
        }
}

void AbilityCardsScreen::UpdateCards()
{
    // UpdateCard passes over boosters without a card, so this can run before the grid is filled.
    for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
        UpdateCard(booster.boosterID);
}

void AbilityCardsScreen::CheckHeader()
{
    // The header is wanted only while an active booster card is left under this parent; other
    // children do not count. Fill moves cards between the parents without touching the header, so
    // call this after such a move.
    bool any = false;
    for (const Ref<Object>& child : collectableScrollParent->Children())
        any = any || (child->GetComponent<BoosterCard>() && child->IsActiveSelf());
    collectableHeader->SetActive(any);
}

Ref<Label> AbilityCardsScreen::CountLabel(bool instant) const
{
    return instant ? ChildLabel(InstantBoosterObject, "InstantAmount")
                   : ChildLabel(perfectLaunchObject, "PerfectAmount");
}

void AbilityCardsScreen::UpdatedInstantBoosterAmount(int amount)
{
    if (const Ref<Label> label = CountLabel(true))
        label->SetText(std::to_string(amount));
}

void AbilityCardsScreen::OnUpdatePerfectLaunchAmount(int amount)
{
    if (const Ref<Label> label = CountLabel(false))
        label->SetText(std::to_string(amount));
}

void AbilityCardsScreen::OnPresssedInstantBooster()
{
    Instantiate(InstantBoosterPopupPath, instantPopupParent)->SetActive(true);
}

void AbilityCardsScreen::OnPressedPerfectLaunchCard()
{
    Instantiate(PerfectLaunchPopupPath, instantPopupParent)->SetActive(true);
}

// Chooses for each of the two boosters between a countdown and the stock count. An old countdown
// is stopped before a new one starts, so two routines never write to the same label and the method
// can be called repeatedly.
void AbilityCardsScreen::SetInstantAndPerfectTimer()
{
    if (InsantPerfectTimingProfile::IsInstantHaveTime()) {
        instantTimeCoroutine.Stop();
        instantTimeCoroutine = StartRoutine(Countdown(true));
    } else {
        UpdatedInstantBoosterAmount(PlayerProfile::InstantBoosterCount());
        if (instantTimeText)
            instantTimeText->SetActive(false);
    }
    if (InsantPerfectTimingProfile::IsPerfectHaveTime()) {
        perfectTimeCoroutine.Stop();
        perfectTimeCoroutine = StartRoutine(Countdown(false));
    } else {
        OnUpdatePerfectLaunchAmount(PlayerProfile::PerfectLaunchBoosterCount());
        if (perfectTimeText)
            perfectTimeText->SetActive(false);
    }
}

// Shows the infinity sign as the count and rewrites the time left once a second. The end is read
// once at the start, so time added later shows only when SetInstantAndPerfectTimer starts a new
// routine.
Routine AbilityCardsScreen::Countdown(bool instant)
{
    const InstantPerfectTiming timing = InsantPerfectTimingProfile::GetInstantPerfectTiming();
    const auto end = DateTime::TryParse(instant ? timing.instantTime : timing.perfectTime);
    if (!end) {
        SetInstantAndPerfectTimer();
        co_return;
    }
    const Ref<Label> time = instant ? instantTimeText : perfectTimeText;
    if (const Ref<Label> count = CountLabel(instant))
        count->SetText(Unlimited);
    if (time)
        time->SetActive(true);
    for (;;) {
        // Worked out from the clock in each round rather than counted down, so late wake-ups do
        // not add up. The cast below drops the fraction: 59.8 seconds left are shown as 59.
        const double left = (*end - IndependentClock::Now()).TotalSeconds();
        if (left <= 0)
            break;
        if (time)
            time->SetText(GarageTimeSpanText((long long)(left)));
        co_await Seconds(1);
    }
    (instant ? instantTimeCoroutine : perfectTimeCoroutine) = {};
    // The handle has just been emptied, so the Stop inside this call does not hit the routine that
    // is still running here. The call brings back the stock count, or starts another countdown if
    // time was added meanwhile.
    SetInstantAndPerfectTimer();
}

void AbilityCardsScreen::OnPressedAbilityCard(Ref<BoosterCard> card)
{
    // The event carries the booster's id, which the card does not keep, so the map is searched by
    // value.
    for (const auto& [id, shown] : abilityCarViewDictionary)
        if (shown == card) {
            OnPressedAbilityCardView.SafeInvoke(id);
            return;
        }
}

void AbilityCardsScreen::HandleUpdatedBoosterData(const PlayerBoosterData& record)
{
    // Only the id of the incoming record is used; the card is drawn from GameData, which must
    // already hold the change.
    if (abilityCarViewDictionary.contains(record.boosterID))
        UpdateCard(record.boosterID);
}

void AbilityCardsScreen::OnEnable()
{
    // The time labels must be found before the countdowns start, as each routine picks up its
    // label once. OnDisable stops both routines, so each showing of the screen starts them again
    // and redraws the cards.
    instantTimeText = ChildLabel(InstantBoosterObject, "Time");
    perfectTimeText = ChildLabel(perfectLaunchObject, "Time");
    SetInstantAndPerfectTimer();
    UpdateCards();
}

void AbilityCardsScreen::OnDisable()
{
    instantTimeCoroutine.Stop();
    perfectTimeCoroutine.Stop();
}

void AbilityCardsScreen::OnDestroy()
{
    // Takes back the subscription made in InitiliazeAbilityCardsScreen, so no change is reported
    // to a destroyed screen.
    PlayerProfile::OnPlayerBoosterDataChanged.Remove(Ref<const Trackable>(this),
                                                     &AbilityCardsScreen::HandleUpdatedBoosterData);
}
