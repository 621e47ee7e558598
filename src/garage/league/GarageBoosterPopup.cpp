/*
 * Fills the garage's booster popup from a player's record and carries out its buttons: a level-up
 * for coins, a booster or cards for an ad, and the ways to the shop. SetBoosterPopup is the
 * centre: it sets currentId, by which the handlers look the record up again when they run. A
 * handler that changes a record edits a copy, saves it, fills the popup from a fresh read and then
 * tells the outer card through UpdateCardView. A booster with time running also has a countdown
 * routine, which stops when the popup is hidden and fills the popup once more when the time is up.
 */
#include "garage/league/GarageBoosterPopup.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/boosters/BoosterTimers.h"
#include "engine/base/DateTime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "garage/FreeCards.h"
#include "garage/league/GarageBadges.h"
#include "garage/setup/SortRibbon.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyController.h"
#include "menu/popups/ShortagePopups.h"
#include "menu/widgets/Confetti.h"
#include "menu/widgets/RewardedAd.h"
#include "online/ads/AdvertisementController.h"
#include "online/ads/AdvertisementPopup.h"
#include "online/analytics/AnalyticController.h"
#include "rewards/gifts/CollectionRewardsPopup.h"
#include "services/clock/IndependentClock.h"
#include "shop/ShopScreen.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

// The optional fields may be left unset, so the code tests each of them before use. The fields in
// the first list are used untested and must be bound.
REFLECT(GarageBoosterPopup,
        FIELDS(boosterNameText, aboutBoosterText, levelText, duratationAtPlayerText, durationAtOpponentPlayerText,
               effectDistance, coolDownText, effectPower, collectedAmountAtThisLevelText,
               neededToCollectAtThisLevelText, effectPowerLevelUp, distanceLevelUp, durationLevelUp,
               effectToOpponentDurationLevelUp, cooldownLevelUp, slash, upgradeCoinText, upgradeText, reminingTime,
               boosterUsabelAmount, boosterEndlessAmount, coinImage, levelUpImage, sliderImage, boosterImage,
               levelUpButton, levelSlider, extraBoosterButton),
        OPTIONAL(insufficientCard, boosterImageExtraButton, insufficientTransformposition, confetti),
        HANDLERS(OnPressedLevelUpButton, OnPressedGetBoosterAd, OpenBoosterCardClainWithAdPopup, OnPressedGoToShop,
                 OnPressedClose))

namespace {

constexpr Color Green{0, 1, 0, 1};
constexpr float TypeTime = 0.5f;
// The share of its present value that a stat gains with a level. The gains on display and the
// level-up itself both rest on it, so they change together.
constexpr float Growth = 0.1f;

/// The description's key by the preset's name, whose older spellings the table does not use.
std::string DescriptionKey(const std::string& presetName)
{
    if (presetName == "SleepAbilitPreset")
        return "Sleep";
    if (presetName == "SlickAbility")
        return "Slick";
    if (presetName == "ShockMine")
        return "Mine";
    if (presetName == "Teleoprt")
        return "Teleport";
    if (presetName == "ShockWave")
        return "Shockwave";
    return presetName;
}

// A stat of 0 gives an empty text, so a booster without that effect shows no "+0".
std::string Gain(float value)
{
    return value == 0 ? std::string() : "+" + CollectionExtensionMethos::GetPopupValue(value);
}

// Returns a copy, or nothing for an unknown id. Changes to the copy count only once it is saved,
// and a record held from before a save is out of date, which is why callers ask again.
std::optional<PlayerBoosterData> Record(const std::string& id)
{
    for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
        if (booster.boosterID == id)
            return booster;
    return std::nullopt;
}

} // namespace

// Shows power relative to the preset's default, which stands at 100: with power equal to the
// default the two scaled terms cancel out and 100 is left. A default of 0 marks a booster without
// power and gives a dash.
std::string GarageBoosterPopup::EffectPowerText(float power, float defaultPower)
{
    if (defaultPower == 0)
        return "-";
    using CollectionExtensionMethos::ToHundered;
    return CollectionExtensionMethos::GetPopupValue(ToHundered(power) * 10 + 100 - ToHundered(defaultPower) * 10);
}

void GarageBoosterPopup::Type(const Ref<Label>& label, const std::string& text)
{
    // Ends typing still under way on this label; otherwise two tweens would write to it at once
    // when the popup is filled twice within half a second.
    Tween::KillOn(label);
    Tween::TypeText(label, text, TypeTime);
}

// Fills the whole popup from one record and may be called again at any time, also while the popup
// is hidden. An unknown booster returns before anything is touched, so the earlier booster and
// currentId stay.
void GarageBoosterPopup::SetBoosterPopup(const PlayerBoosterData& record)
{
    const std::shared_ptr<BoosterPreset> preset = GameData::FindBooster(record.boosterID);
    if (!preset)
        return;
    extraBoosterButton->SetActive(preset->countedBooster);
    currentId = preset->AbilityId;
    Type(levelText, std::to_string(record.boosterLevel));

    // Three cases: an uncounted booster is endless and has no clock; a counted one with time
    // running is endless until the countdown ends; any other counted one shows how many are left.
    if (!preset->countedBooster) {
        reminingTime->SetActive(false);
        boosterUsabelAmount->SetActive(false);
        boosterEndlessAmount->SetActive(true);
        RectOf(boosterUsabelAmount)->SetSizeDelta({50, 70});
    } else if (CountableBoosterTimingProfile::IsBoosterHaveTime(record.boosterID)) {
        boosterUsabelAmount->SetActive(false);
        boosterEndlessAmount->SetActive(true);
        // Stopped in the hidden case too, so that a countdown from an earlier fill cannot go on
        // writing to the time label.
        remaingTimeCoroutine.Stop();
        // Shown, the countdown goes on at once; hidden, it starts when the popup next shows.
        if (GetObject()->IsActiveInHierarchy()) {
            StartCountdown(record);
        } else {
            // The record is captured by value, because the caller's may be gone when the popup is
            // shown. A later fill of this kind replaces the waiting start, so only the newest
            // record gets a countdown.
            OnEnabled = [this, record] { StartCountdown(record); };
        }
    } else {
        reminingTime->SetActive(false);
        boosterUsabelAmount->SetText(std::to_string(record.remainingAmount));
        boosterUsabelAmount->SetActive(true);
        boosterEndlessAmount->SetActive(false);
    }

    boosterImage->SetSprite(preset->abilitySprite);
    if (boosterImageExtraButton)
        boosterImageExtraButton->SetSprite(preset->abilitySprite);
    LocalizationController::GetTranslateText("Abilities", BoosterTitleKey(preset->AbilityName),
                                             [this](const std::string& text) { boosterNameText->SetText(text); });

    using CollectionExtensionMethos::GetPopupValue;
    Type(coolDownText, GetPopupValue(record.abilityRenewTime));
    Type(effectDistance, GetPopupValue(record.abilityEffectDistance));
    effectPower->SetText(EffectPowerText(record.abilityEffectPower, preset->DefaultAbilityEffectPower()));
    Type(duratationAtPlayerText, GetPopupValue(record.abilityEffectTime));
    Type(durationAtOpponentPlayerText, GetPopupValue(record.abilityEffectTimeAtOpponent));
    LocalizationController::GetTranslateText("Abilities", DescriptionKey(preset->AssetName()),
                                             [this](const std::string& text) { aboutBoosterText->SetText(text); });

    const int needed = record.NeededAmountCollectedThisLevel();
    const int collected = record.CollectedAmountOfCardAtThisLevel();
    neededToCollectAtThisLevelText->SetText(std::to_string(needed));
    collectedAmountAtThisLevelText->SetText(std::to_string(collected));
    // Cards can exceed what the level needs: 12 of 10 gives 1.2, which is clamped to a full bar.
    levelSlider->SetValueWithoutNotify(std::clamp(float(collected) / float(needed), 0.f, 1.f));

    const bool atTop = record.boosterLevel >= GameData::MaximumLevelOfBoosterCard;
    if (atTop) {
        collectedAmountAtThisLevelText->SetActive(false);
        neededToCollectAtThisLevelText->SetActive(false);
        // The English text stands until the callback brings the translated one.
        slash->SetText("MAX LEVEL");
        LocalizationController::GetTranslateText("MainMenuScene", "ProgressContainer_maxLevelText",
                                                 [this](const std::string& text) { slash->SetText(text); });
        slash->SetActive(true);
        levelSlider->SetValueWithoutNotify(1);
        levelUpButton->SetActive(false);
    } else {
        slash->SetText("/");
        slash->SetActive(true);
        collectedAmountAtThisLevelText->SetActive(true);
        neededToCollectAtThisLevelText->SetActive(true);
        // The button shows as soon as one card was ever collected, even when the level's cards are
        // incomplete: a press then tells the player how many are missing.
        levelUpButton->SetActive(record.abilityCollected != 0);
    }

    const int cost = GameData::GetBoosterUpgradeCoin(record.boosterLevel);
    upgradeCoinText->SetText(std::to_string(cost));
    levelUpButton->SetInteractable(true);
    // Coins play no part here; a shortage of them is dealt with when the button is pressed.
    const bool ready = collected >= needed && !atTop;
    const Ref<Object> gains[]{effectPowerLevelUp->GetObject(), distanceLevelUp->GetObject(),
                              durationLevelUp->GetObject(), effectToOpponentDurationLevelUp->GetObject(),
                              cooldownLevelUp->GetObject()};
    if (!ready) {
        levelUpImage->SetActive(false);
        sliderImage->SetColor(Colors::White);
        for (const Ref<Object>& gain : gains)
            gain->SetActive(false);
        return;
    }
    if (const auto image = levelUpButton->GetComponent<Image>())
        image->SetColor(Green);
    levelUpImage->SetActive(true);
    upgradeCoinText->SetActive(true);
    upgradeCoinText->SetColor(Colors::White);
    upgradeText->SetColor(Colors::White);
    coinImage->SetColor(Colors::White);
    // No Growth factor is needed: EffectPowerText shows ten times ToHundered, and a tenth more of
    // that is ToHundered itself, as long as ToHundered scales in proportion. Changing Growth
    // therefore means changing this line too.
    effectPowerLevelUp->SetText(record.abilityEffectPower == 0
                                    ? std::string()
                                    : "+" + CollectionExtensionMethos::GetPopupValue(
                                                CollectionExtensionMethos::ToHundered(record.abilityEffectPower)));
    distanceLevelUp->SetText(Gain(record.abilityEffectDistance * Growth));
    effectToOpponentDurationLevelUp->SetText(Gain(record.abilityEffectTimeAtOpponent * Growth));
    durationLevelUp->SetText(Gain(record.abilityEffectTime * Growth));
    cooldownLevelUp->SetText(" ");
    for (const Ref<Object>& gain : gains)
        gain->SetActive(true);
    // A level-up leaves abilityRenewTime as it is, so the cooldown has no gain to show and is
    // hidden again after the loop has shown them all.
    cooldownLevelUp->SetActive(false);
}

// Passes on the id of a booster whose record has changed. Called after the save, so that a
// listener that reads the record finds the new values.
void GarageBoosterPopup::UpdateCardView(const std::string& boosterId)
{
    if (UpdatedCard)
        UpdatedCard.SafeInvoke(boosterId);
}

// Takes the first obstacle in the order cards, top level, coins, and changes nothing if there is
// one. With 7 of 10 cards it opens the card popup with 3; with the cards complete but too few
// coins it offers an ad or the shop.
void GarageBoosterPopup::OnPressedLevelUpButton()
{
    const auto found = Record(currentId);
    if (!found)
        return;
    PlayerBoosterData record = *found;
    const int missing = record.NeededAmountCollectedThisLevel() - record.CollectedAmountOfCardAtThisLevel();
    if (missing > 0) {
        OpenAdditionalBoosterCardPopUp(missing);
        return;
    }
    if (record.boosterLevel >= GameData::MaximumLevelOfBoosterCard)
        return;
    const int cost = GameData::GetBoosterUpgradeCoin(record.boosterLevel);
    const int coins = PlayerProfile::Coin();
    if (cost > coins) {
        AdversimentPopupSet();
        return;
    }

    // A second press may come during the flash. Ending it and going back to white keeps the
    // picture from being left half dark.
    Tween::KillOn(boosterImage);
    boosterImage->SetColor(Colors::White);
    Tween::Sequence(this)
        .Append(Tween::Tint(boosterImage, Colors::Black, 0.25f))
        .AppendInterval(0.25f)
        .Append(Tween::Tint(boosterImage, Colors::White, 0.25f));
    if (confetti)
        confetti->Play();

    // Written in one frame, the level and the price reach the disk together.
    record.boosterLevel += 1;
    // Each stat grows from its present value, so levels compound: 10 becomes 11, then 12.1. A stat
    // of 0 stays 0.
    for (float* value : {&record.abilityEffectTimeAtOpponent, &record.abilityEffectDistance, &record.abilityEffectTime,
                         &record.abilityEffectPower})
        *value += *value * Growth;
    PlayerProfile::SavePlayerAbilityData(record, true);
    const auto fresh = Record(currentId);
    PlayerProfile::SetCoin(coins - cost);
    // Reports the level just reached together with the price paid for it, which was looked up for
    // the level before.
    if (const Ref<AnalyticController> analytics = AnalyticController::Instance())
        if (const auto preset = GameData::FindBooster(currentId))
            analytics->SpentCoinForUpgradeBoosterCard(cost, record.boosterLevel, preset->AbilityName);
    if (fresh)
        SetBoosterPopup(*fresh);
    UpdateCardView(currentId);
    if (const Ref<MenuController> menu = MenuController::Existing())
        menu->UpdateGarageButtonMessage();
}

void GarageBoosterPopup::OpenAdditionalBoosterCardPopUp(int count)
{
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu)
        return;
    const Ref<AdditionalBoosterCardPopUp> popup = menu->GetAdditionalBoosterPopUp();
    if (!popup)
        return;
    popup->_cardCountText->SetText(std::to_string(count));
    popup->GetObject()->SetParent(GetObject(), false);
    const Ref<Object> shown = popup->GetObject();
    // The way to the shop must also hide this popup and destroy the message, which is its child.
    // Both callbacks are in place before the message is activated.
    popup->OnPressedGotoShop = [this, shown] {
        ShopScreen::Open(ShopScreen::Section::LootsSection);
        GetObject()->SetActive(false);
        Destroy(shown);
    };
    popup->OnPressedExit = [shown] { Destroy(shown); };
    shown->SetActive(true);
}

void GarageBoosterPopup::AdversimentPopupSet()
{
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu)
        return;
    const Ref<AdvertisementPopup> popup = menu->GetAdvertisementPopup();
    if (!popup)
        return;
    const Ref<Object> shown = popup->GetObject();
    shown->SetParent(GetObject(), false);
    popup->OnPressedWatchAd.Set([shown] {
        const Ref<AdvertisementController> ads = AdvertisementController::Instance();
        // Without an ad ready, the offer just closes and no coins are paid.
        if (!ads->IsRewardedVideoAvailable()) {
            Destroy(shown);
            return;
        }
        // A handler left from an earlier offer whose ad was never completed would otherwise pay
        // its reward as well.
        ads->CoinRewardSuccesfullEvent.Clear();
        // Captures the offer and not this popup, since paying needs nothing from the garage. The
        // offer may be gone by the time the reward comes, hence the test, and the balance is read
        // at that moment so that coins earned or spent meanwhile are kept.
        ads->CoinRewardSuccesfullEvent.Add([shown] {
            if (shown)
                Destroy(shown);
            PlayerProfile::SetCoin(PlayerProfile::Coin() + AdvertisementPopup::CoinReward);
        });
        ads->ShowRewardedCoinAd("BetCoin", "Qualify", "Coin");
    });
    popup->OnPressedGotoShop.Set(this, [this, shown] {
        GetObject()->SetActive(false);
        ShopScreen::Open(ShopScreen::Section::CoinSection);
        Destroy(shown);
    });
    shown->SetActive(true);
}

void GarageBoosterPopup::OnPressedGetBoosterAd()
{
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    // Leaves one handler at most, so that one finished ad gives one booster however often the
    // button was pressed before.
    ads->OnSuccesfullCompletedRewardedCardAd.Clear();
    ads->OnSuccesfullCompletedRewardedCardAd.Add(this, [this] {
        std::optional<PlayerBoosterData> record = PlayerProfile::GetPlayerAbilityData(currentId);
        if (!record)
            return;
        record->remainingAmount += 1;
        PlayerProfile::SavePlayerAbilityData(*record, true);
        if (const auto fresh = Record(currentId))
            SetBoosterPopup(*fresh);
        UpdateCardView(currentId);
    });
    ads->ShowRewardedCardAd("GarageBoosterPopup", "Booster", "Booster");
}

// True while free cards would help: the booster has been found, its total is below the cap, and
// its level still lacks cards. Once the level's cards are complete the next step is paying coins,
// so no ad is offered.
bool GarageBoosterPopup::IsClaimWithRewardAdButton(const PlayerBoosterData& record) const
{
    return record.abilityCollected > 0 && record.abilityCollected < GameData::GetBoosterMaximumCollectableCount() &&
           record.CollectedAmountOfCardAtThisLevel() < record.NeededAmountCollectedThisLevel() &&
           !record.IsMaximumLevelReached();
}

// Only makes the offer and shows the amount; nothing is granted until the ad has been watched. An
// amount of 0 means there is nothing to give, and no offer appears.
void GarageBoosterPopup::OpenBoosterCardClainWithAdPopup()
{
    const auto record = PlayerProfile::GetPlayerAbilityData(currentId);
    if (!record)
        return;
    const int amount = FreeCardsForAd(record->abilityCollected, GameData::GetBoosterMaximumCollectableCount());
    if (amount == 0)
        return;
    const Ref<BoosterCollectionRewards> offer =
        Instantiate<BoosterCollectionRewards>(BoosterCollectionRewardsPath, GetObject());
    if (!offer)
        return;
    offer->SetLootCardView(*record, amount);
    offer->OnPressesClaim = [this] { HandlePressedWatchAdCard(); };
    offer->GetObject()->SetActive(true);
}

void GarageBoosterPopup::HandlePressedWatchAdCard()
{
    // GrantFreeCards goes along as the reward callback, so a false result grants nothing and only
    // brings up the message.
    if (!RewardedAd::TryShow(this, [this] { GrantFreeCards(); }, {"Booster Card Ad"}))
        NotifyController::PutInFront<NoAdMessage>();
}

void GarageBoosterPopup::GrantFreeCards()
{
    std::optional<PlayerBoosterData> record = PlayerProfile::GetPlayerAbilityData(currentId);
    if (!record)
        return;
    // The amount is worked out again from the record as it is now, not taken from the offer, so it
    // fits the cards held when the reward arrives.
    record->abilityCollected += FreeCardsForAd(record->abilityCollected, GameData::GetBoosterMaximumCollectableCount());
    PlayerProfile::SavePlayerAbilityData(*record, true);
    AdvertisementController::Instance()->OnSuccesfullCompletedRewardedCardAd.Clear();
    // Hiding runs OnDisable, which ends the countdown. The fill then happens while hidden and
    // leaves a new countdown's start in OnEnabled, which runs on showing; the fill must stay
    // between the two calls.
    GetObject()->SetActive(false);
    if (const auto fresh = Record(currentId))
        SetBoosterPopup(*fresh);
    GetObject()->SetActive(true);
    UpdateCardView(currentId);
}

void GarageBoosterPopup::OnPressedGoToShop()
{
    // Cleared before hiding, because OnDisable would call it. Leaving for the shop thus skips what
    // a plain close sets off.
    OnDisabled = nullptr;
    ShopScreen::Open(ShopScreen::Section::CountableBoosterSection);
    GetObject()->SetActive(false);
}

void GarageBoosterPopup::OnPressedClose()
{
    GetObject()->SetActive(false);
}

void GarageBoosterPopup::StartCountdown(const PlayerBoosterData& record)
{
    remaingTimeCoroutine.Stop();
    remaingTimeCoroutine = StartRoutine(RemainingTimeCoroutine(record));
}

// Takes the record by value: the routine outlives the call that starts it, and a reference could
// dangle after the first wait.
Routine GarageBoosterPopup::RemainingTimeCoroutine(PlayerBoosterData record)
{
    reminingTime->SetActive(true);
    if (const auto end = DateTime::TryParse(CountableBoosterTimingProfile::GetTimeOfBooster(record.boosterID))) {
        for (;;) {
            // Measured against the clock on each pass and not counted down, so late wake-ups do
            // not add up. The cast below drops fractions: 59.9 seconds left reads "0M 59S".
            const double left = (*end - IndependentClock::Now()).TotalSeconds();
            if (left <= 0)
                break;
            reminingTime->SetText(GarageTimeSpanText((long long)left));
            co_await Seconds(1);
        }
        co_await NextFrame();
    }
    // Cleared before the fill, since SetBoosterPopup stops whatever routine this handle holds, and
    // that would be the one now running.
    remaingTimeCoroutine = {};
    if (const auto fresh = Record(record.boosterID))
        SetBoosterPopup(*fresh);
}

// Shows the count between two translated phrases. The second lookup is nested in the first because
// the sentence needs both, and the count is captured by value so that it lasts until they arrive.
void GarageBoosterPopup::InSufficentWarning(const std::string& countValue)
{
    if (!insufficientCard)
        return;
    const Ref<Object> warning = insufficientCard->GetObject();
    Tween::KillOn(warning);
    // Back to the starting point first, or each warning would begin one unit higher than the last,
    // where the rise below had left it.
    if (insufficientTransformposition)
        warning->SetPosition(insufficientTransformposition->Position());
    warning->SetActive(true);
    LocalizationController::GetTranslateText(
        "MainMenuScene", "GarageBoosterPopup_YouNeedText", [this, countValue](const std::string& first) {
            LocalizationController::GetTranslateText("MainMenuScene", "GarageBoosterPopup_CardsUpgrade",
                                                     [this, first, countValue](const std::string& second) {
                                                         insufficientCard->SetText(first + " " + countValue + " " +
                                                                                   second);
                                                     });
        });
    Tween::MoveY(warning, warning->Position().y + 1, 0.5f).SetEase(Ease::InOutSine);
    Tween::DelayedCall(this, 3, [warning] { warning->SetActive(false); });
}

void GarageBoosterPopup::OnEnable()
{
    // Taken out before it runs: it runs once, and what it holds must outlive the call.
    if (const std::function<void()> enabled = std::exchange(OnEnabled, nullptr))
        enabled();
}

// Runs on every hide, also the short one in GrantFreeCards. Unlike OnEnabled, OnDisabled is kept
// after its call and runs again next time unless someone clears it.
void GarageBoosterPopup::OnDisable()
{
    openCoin = false;
    StopAllRoutines();
    // The routine has just been stopped, so the handle is emptied to keep it from referring to one
    // that no longer runs.
    remaingTimeCoroutine = {};
    if (OnDisabled)
        OnDisabled();
}
