// What a real-money purchase grants: the pack's contents into the profile, told by gift notices at the front of the
// menu's queue.

#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerCarData.h"
#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/boosters/BoosterTimers.h"
#include "data/cars/CarPreset.h"
#include "data/racing/RegimeSettings.h"
#include "data/shop/LimitedTimeOffersSO.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Lists.h"
#include "engine/base/Text.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ShopMessages.h"
#include "menu/widgets/RequestLoadingUI.h"
#include "online/analytics/AnalyticController.h"
#include "rewards/chests/LootProfile.h"
#include "services/clock/IndependentClock.h"
#include "services/store/Store.h"
#include "shop/AppPurchaseController.h"
#include "shop/ShopScreen.h"
#include "shop/VipSubscriptionController.h"
#include "shop/offers/LimitedTimeOfferPack.h"
#include "shop/offers/OfferWindow.h"

#include <cmath>

namespace {

// These labels end up in the rewardType of gifts and chests; timed booster gifts carry an empty
// one instead.
constexpr char ShopLabel[] = "SHOP";
constexpr char BundleLabel[] = "BUNDLE";
constexpr char VipLabel[] = "VIP";
/// Uses of a countable booster that an offer gives in place of a timed grant, when the player has not got it.
constexpr int UsesInPlaceOfTime = 5;

using Gift = CollectableGiftMessageEvent;

// Fill the gift in before calling this, since the call hands it over to the queue. Gifts go in at
// the front, so a later one is placed ahead of those queued before it.
void GiftInFront(std::shared_ptr<Gift> gift, std::string label, bool openPopup)
{
    gift->rewardType = std::move(label);
    NotifyController::PlayerProfileEventListenerAddFirst(std::move(gift), openPopup);
}

std::shared_ptr<Gift> NewGift()
{
    return std::make_shared<Gift>();
}

void NewCarInFront(const std::string& carId, bool openPopup)
{
    auto message = std::make_shared<HaveNewCarMessage>();
    message->carId = carId;
    message->dontShowTutorial = true;
    NotifyController::PlayerProfileEventListenerAddFirst(std::move(message), openPopup);
}

// Used for the membership's chests. It sets the same two flags that GivePack sets on a pack's
// chests; the chests of an offer are saved without them.
LootData DrawChest(int level, ChestType kind, const std::string& label)
{
    LootData chest = GameData::GetCertainChestData(level, kind);
    chest.rewardType = label;
    chest.noDoubleWithAd = true;
    chest.noCardAd = true;
    return chest;
}

// Null when there is no menu, for instance if a purchase completes outside it, so callers have to
// test the result before they use it.
Ref<ShopScreen> TheShopScreen()
{
    const Ref<MenuController> menu = MenuController::Existing();
    return menu ? menu->FindScreen<ShopScreen>() : Ref<ShopScreen>();
}

/// The price in US cents, rounded: a price of 4.99 is 499 cents, whatever its nearest float is.
int Cents(float dollars)
{
    // The float nearest to 4.99 times 100 is about 498.99998, which a plain cast would cut to 498;
    // rounding gives 499.
    return int(std::lround(double(dollars) * 100));
}

// A booster the profile does not know gets nothing but a warning. For a known one the sum
// saturates, so a very large stock stays at the limit instead of wrapping to a negative count.
void AddBoosterUses(const std::string& boosterId, int uses)
{
    auto booster = PlayerProfile::GetPlayerAbilityData(boosterId);
    if (!booster) {
        Log::Warning("no booster \"{}\" to add {} uses to", boosterId, uses);
        return;
    }
    booster->remainingAmount = MathExtentions::SaturatingAdd(booster->remainingAmount, uses);
    PlayerProfile::SavePlayerAbilityData(*booster, true);
}

void GiveOfferReward(const OfferRewardData& reward, const std::function<ChestType(const std::string&)>& chestOf)
{
    using enum OfferRewardData::RewardType;
    // The amount arrives as text. If it is no number, the reward is skipped before anything has
    // been changed; a plain "0" is valid and selects the timed form of the booster rewards below.
    const auto amount = Text::ParseInt(reward._rewardAmount);
    if (!amount) {
        Log::Warning("an offer's reward \"{}\" has no amount: \"{}\"", reward._rewardName, reward._rewardAmount);
        return;
    }
    const int minutes = reward._rewardDuration;
    auto gift = NewGift();
    switch (reward._rewardType) {
    case Chest:
        for (int i = 0; i < *amount; ++i) {
            // The flag marks the final chest of this reward: with an amount of 3 it is false,
            // false, true. An amount of 0 or less saves no chest at all.
            const bool last = i == *amount - 1;
            // Offer chests are drawn at the player's own level, without the extra levels that
            // CatalogChestLevel adds for catalog packs.
            LootProfile::SaveGiftLoot(
                GameData::GetCertainChestData(RegimeProfile::PlayerLevel(), chestOf(reward._rewardName)), last, true,
                last);
        }
        return;
    case Perfect:
        // An amount other than 0 adds to the stock and ignores the duration. With amount 0 and
        // duration 30, the player gets 30 minutes instead and the stock stays as it is.
        if (*amount != 0) {
            PlayerProfile::SetPerfectLaunchBoosterCount(
                MathExtentions::SaturatingAdd(PlayerProfile::PerfectLaunchBoosterCount(), *amount));
            gift->perfectLaunchBooster = *amount;
            return GiftInFront(gift, ShopLabel, true);
        }
        InsantPerfectTimingProfile::AddMinuteToPerfect(minutes);
        gift->perfectTiming = {minutes};
        return GiftInFront(gift, "", true);
    case Instant:
        if (*amount != 0) {
            PlayerProfile::SetInstantBoosterCount(
                MathExtentions::SaturatingAdd(PlayerProfile::InstantBoosterCount(), *amount));
            AnalyticController::Instance()->GaEarnedInstantFromShop(*amount);
            gift->instantBooster = *amount;
            return GiftInFront(gift, ShopLabel, true);
        }
        InsantPerfectTimingProfile::AddMinuteToInstant(minutes);
        gift->insantTiming = {minutes};
        return GiftInFront(gift, "", true);
    case ConsumableBooster: {
        const auto booster = PlayerProfile::GetPlayerAbilityData(reward._rewardId);
        // Time is granted only for a booster the player has collected. With amount 0 and 30
        // minutes, a collected booster gets the 30 minutes and another gets 5 uses; with amount 8
        // it is 8 uses either way, and the minutes are ignored.
        if (*amount == 0 && booster && booster->isCollected()) {
            CountableBoosterTimingProfile::AddMinuteToCurrentTime(reward._rewardId, minutes);
            gift->coutableTimePairs = {{reward._rewardId, minutes}};
        } else {
            const int uses = *amount != 0 ? *amount : UsesInPlaceOfTime;
            AddBoosterUses(reward._rewardId, uses);
            gift->countableBoosterPair = {{reward._rewardId, uses}};
        }
        return GiftInFront(gift, BundleLabel, true);
    }
    case Coin:
        PlayerProfile::SetCoin(MathExtentions::SaturatingAdd(PlayerProfile::Coin(), *amount));
        gift->coinAmount = *amount;
        return GiftInFront(gift, ShopLabel, true);
    case Diamond:
        PlayerProfile::SetDiamond(MathExtentions::SaturatingAdd(PlayerProfile::Diamond(), *amount));
        gift->diamondAmount = *amount;
        return GiftInFront(gift, ShopLabel, true);
    }
}

} // namespace

void AppPurchaseController::BuyProduct(const std::string& productId)
{
    // Every start needs its CompleteEvent, or the loading indicator would stay up:
    // CompletePurchase makes that call after a success, the second callback after a failure.
    RequestLoadingUI::EventStarted();
    Store::Purchase(
        productId, nullptr,
        [](const std::string& bought) {
            // The id granted is the one the store reports back. The grant comes before the event
            // so that its listeners find the profile already updated.
            CompletePurchase(bought);
            OnPurchaseSuccesfull.SafeInvoke(bought);
        },
        [] {
            RequestLoadingUI::CompleteEvent();
            PurchaseFailed.SafeInvoke();
        });
}

void AppPurchaseController::CompletePurchase(const std::string& productId)
{
    // The indicator is ended before the grant, because the grant may open gift popups.
    RequestLoadingUI::CompleteEvent();
    GivePlayerToProduct(productId);
    if (const Pack* pack = FindPack(productId)) {
        // The catalog's dollar price is used, not the store's localised one, so that the figure
        // agrees with the "USD" reported beside it.
        const int cents = Cents(pack->defaultPrice);
        AnalyticController::Instance()->SendShopGameAnalyticsEvent(
            "USD", productId, EnumName(pack->ProductItemType), cents, TestVersion ? "Android_TestVersion" : "Android",
            "GoogleStore");
        // The running total is kept in cents: a pack of 4.99 adds 499.
        PlayerProfile::SetTotalTransaction(PlayerProfile::TotalTransaction() + float(cents));
    } else {
        Log::Warning("Game Analytics IAP EVENT corrupted");
    }
    PlayerProfile::SetIsAnyConsumbalePurchased(true);
}

void AppPurchaseController::GivePlayerToProduct(const std::string& productId)
{
    if (!permission)
        return;
    Pack* pack = FindPack(productId);
    if (!pack)
        return;
    // This test has to come before the product type: an offer pack takes its rewards from the
    // offer's content, and GivePack would instead grant the amounts in the catalog item.
    if (pack->isLimitedTimeOffer) {
        GiveLimitedTimeOfferPack(*pack);
        Log::Debug(" Give real Coin Limited Time offer pack");
        RequestLoadingUI::CompleteEvent();
        return;
    }
    if (pack->productType == ProductType::Subscription)
        GiveSubscription(*pack);
    else
        GivePack(*pack);
}

// Grants only the diamonds, chests and VIP chests of the pack, and draws the chests anew without
// looking at lootDatas. The pack is not entered in buyedNonConsumables.
void AppPurchaseController::GiveSubscription(const Pack& pack)
{
    Log::Info("This is Subscription");
    if (const Ref<MenuController> menu = MenuController::Existing(); menu && menu->notifyPopup)
        menu->notifyPopup->SkipNewNonCollectableMessage(nullptr, false);
    PlayerProfile::SetNOADS(true);
    if (pack.diamondAmount > 0) {
        PlayerProfile::SetDiamond(MathExtentions::SaturatingAdd(PlayerProfile::Diamond(), pack.diamondAmount));
        auto gift = NewGift();
        gift->diamondAmount = pack.diamondAmount;
        GiftInFront(gift, VipLabel, false);
        AnalyticController::Instance()->StoreDiamond(pack.diamondAmount);
    }
    // Read once, so that all chests of this grant are drawn at the same level.
    const int level = CatalogChestLevel();
    // The last-chest flag is counted per kind here, not over the whole grant: for Silver 2 and
    // Gold 1 it is set on the second silver chest and again on the gold one.
    for (const auto& [kind, count] : pack.chests)
        for (int i = 0; i < count; ++i)
            LootProfile::SaveGiftLoot(DrawChest(level, kind, VipLabel), i == count - 1, true, false);
    for (const auto& [kind, count] : pack.vipChest)
        for (int i = 0; i < count; ++i) {
            // VIP chests pass the flag a second time as the final argument, where the ordinary
            // chests above pass false.
            const bool last = i == count - 1;
            LootProfile::SaveGiftLoot(DrawChest(level, kind, VipLabel), last, true, last);
        }
    VipSubscriptionController::SetMembership(VipSubscriptionController::Membership::Renewing);
    // One reading of the clock serves both fields, so the VIP date and the cycle begin at the same
    // instant.
    const std::string now = IndependentClock::Now().ToString();
    PlayerProfile::SetLastVipDate(now);
    PlayerProfile::SetVipCycle(now);
    // Comes last, so that the membership state and both dates are already set when the
    // subscription's events start.
    VipSubscriptionController::StartSubscriptionEvents({});
}

// Takes the catalog entry itself, not a copy, because it uses up the chests drawn into lootDatas.
// Each part of the pack is optional and is skipped when its amount is zero or its list empty.
void AppPurchaseController::GivePack(Pack& pack)
{
    // Consumables are entered too, despite the map's name. A pack bought again leaves the existing
    // entry alone.
    buyedNonConsumables.try_emplace(pack.packid, true);
    // Applies to whichever pack comes through here; the pack's own NoAds field is not consulted.
    PlayerProfile::SetNOADS(true);
    AdPurchaseSuccesfull.SafeInvoke();
    const Ref<ShopScreen> shop = TheShopScreen();
    if (shop)
        shop->UpdateShopPacks(pack);

    // This test is the precondition of GiveHeroCar, which uses the profile's car without checking
    // it again.
    if (!pack.carId.empty() && PlayerProfile::GetPlayerCarData(pack.carId))
        GiveHeroCar(pack.carId);
    if (pack.instantBoosterCount > 0) {
        PlayerProfile::SetInstantBoosterCount(
            MathExtentions::SaturatingAdd(PlayerProfile::InstantBoosterCount(), pack.instantBoosterCount));
        AnalyticController::Instance()->GaEarnedInstantFromShop(pack.instantBoosterCount);
        auto gift = NewGift();
        gift->instantBooster = pack.instantBoosterCount;
        GiftInFront(gift, ShopLabel, true);
    }
    if (pack.perfectLaunchCount > 0) {
        PlayerProfile::SetPerfectLaunchBoosterCount(
            MathExtentions::SaturatingAdd(PlayerProfile::PerfectLaunchBoosterCount(), pack.perfectLaunchCount));
        AnalyticController::Instance()->GaEarnedInstantFromShop(pack.perfectLaunchCount);
        auto gift = NewGift();
        gift->perfectLaunchBooster = pack.perfectLaunchCount;
        GiftInFront(gift, ShopLabel, true);
    }
    // Coins and diamonds of a one-time pack are labelled as part of a bundle and do not ask for
    // the popup; those of a consumable carry the shop label and do.
    const bool oneTime = pack.productType == ProductType::NonConsumable;
    if (pack.coinAmount > 0) {
        PlayerProfile::SetCoin(MathExtentions::SaturatingAdd(PlayerProfile::Coin(), pack.coinAmount));
        auto gift = NewGift();
        gift->coinAmount = pack.coinAmount;
        GiftInFront(gift, oneTime ? BundleLabel : ShopLabel, !oneTime);
        AnalyticController::Instance()->GaEarnedCoinFromStore(pack.coinAmount);
    }
    if (pack.diamondAmount > 0) {
        PlayerProfile::SetDiamond(MathExtentions::SaturatingAdd(PlayerProfile::Diamond(), pack.diamondAmount));
        auto gift = NewGift();
        gift->diamondAmount = pack.diamondAmount;
        GiftInFront(gift, oneTime ? BundleLabel : ShopLabel, !oneTime);
        AnalyticController::Instance()->StoreDiamond(pack.diamondAmount);
    }

    // The result is a copy, so the labels and flags set below do not touch pack.lootDatas. They
    // are set on all chests because those shown by the popup and newly drawn ones must be treated
    // alike.
    std::vector<LootData> chests = ChestsToGrant(pack.chests, pack.lootDatas);
    for (std::size_t i = 0; i < chests.size(); ++i) {
        LootData& chest = chests[i];
        chest.rewardType = BundleLabel;
        chest.noDoubleWithAd = true;
        chest.noCardAd = true;
        LootProfile::SaveGiftLoot(chest, i + 1 == chests.size(), true, true);
    }
    // The chests shown by the pack's popup have been granted; a later purchase draws its own.
    pack.lootDatas.clear();

    if (!pack.countableBoosters.empty()) {
        for (const auto& [boosterId, count] : pack.countableBoosters)
            AddBoosterUses(boosterId, count);
        // One gift tells of all the boosters together, so it is queued once after the loop rather
        // than for each entry.
        auto gift = NewGift();
        gift->countableBoosterPair = pack.countableBoosters;
        GiftInFront(gift, BundleLabel, true);
    }

    std::vector<std::string> newCars;
    for (const auto& pair : pack.shopcarPacks) {
        auto car = PlayerProfile::GetPlayerCarData(pair.key);
        // A car that is already owned is passed over: if the player has A, a pack of A and B adds
        // one card for B only. The count stored with the pair is not used.
        if (!car || car->carCollectedAmount > 0)
            continue;
        car->carCollectedAmount += 1;
        PlayerProfile::SavePlayerCarData(*car, true);
        newCars.push_back(pair.key);
    }
    // The messages wait until the list is complete, because only the last new car may open the
    // popup, and the pack's last car may have been one that was passed over.
    for (std::size_t i = 0; i < newCars.size(); ++i)
        NewCarInFront(newCars[i], i + 1 == newCars.size());

    // Runs after the cars have been saved, so that the screen checks its car packs against the new
    // ownership.
    if (shop)
        Guarded("the shop's car packs", [&] { shop->CheckShopCars(); });
}

// Raises the pack's hero car to a level that suits the player's trophies in the car's regime. The
// caller must have made sure that the profile has this car.
void AppPurchaseController::GiveHeroCar(const std::string& carId)
{
    auto car = PlayerProfile::GetPlayerCarData(carId);
    const auto regime = GameData::GetCarRegime(carId);
    // A car without a regime counts as trophy level 0, which leads to level 1 or whatever the
    // player already has.
    const int t = regime ? RegimeProfile::GetRegimeTrophyLevel(RegimeProfile::GetRegimeTrophy(regime->RegimeId())) : 0;
    const CarRarity rarity = car->playerCarRaretiyValue();
    const int most = GameData::GetMaximumUpgradableLevelOfCar(rarity);
    const int extra = GameData::GetExtraLevelOfCar(rarity);
    // Keeps the level between 1 and the rarity's maximum. With an extra of 2 and a maximum of 10,
    // t = 7 gives 5, t = 14 gives 10 and t = 2 gives 1.
    int level = t - extra < 1 ? 1 : std::min(t - extra, most);
    int cards = GameData::NeedToCollectThisLevelForCar(level - 1, rarity);
    // At least one card has to be granted, since a car with carCollectedAmount 0 does not count as
    // owned.
    if (cards == 0) {
        level = 1;
        cards = 1;
    }
    float multiplier = 1;
    // Compounds ten percent for each trophy level, not for each car level: t = 0 leaves 1, t = 2
    // gives 1.21 and t = 3 gives 1.331.
    for (int i = 0; i < t; ++i)
        multiplier += multiplier * 0.1f;
    // A car the player has taken further keeps what it has: the pack only ever raises it.
    car->carLevel = std::max(car->carLevel, level);
    // The three values are raised independently: a car with 40 cards keeps them when the pack
    // would give 10, even if its level goes up.
    car->carCollectedAmount = std::max(car->carCollectedAmount, cards);
    car->levelConfigMultiplier = std::max(car->levelConfigMultiplier, multiplier);
    PlayerProfile::SavePlayerCarData(*car, true);
    NewCarInFront(carId, true);
}

void AppPurchaseController::GiveLimitedTimeOfferPack(const Pack& pack)
{
    // SetPackFromPlayfab attaches this data to each limited-time pack it keeps; a pack without it
    // has no content to grant.
    if (!pack.limitedTimeOfferData)
        return;
    const std::string& offerId = pack.limitedTimeOfferData->_offerID;
    const Ref<LimitedTimeOfferShopPacksManager> offers = LimitedTimeOfferShopPacksManager::Instance();
    // When the shop shows this offer, its view does the granting, and the return keeps the rewards
    // from being given a second time below.
    if (const Ref<LimitedTimeOfferPack> view = offers ? offers->FindPack(offerId) : nullptr) {
        view->GivePurchasedPack();
        return;
    }
    // Bought while the shop's offer area was not there: the content that runs now is the one that was sold.
    const auto window = OfferWindow::Current(*pack.limitedTimeOfferData, IndependentClock::Now());
    if (!window) {
        Log::Warning("the offer \"{}\" has no content for this moment", offerId);
        return;
    }
    GiveOfferRewards(window->content->_rewardData, &AppPurchaseController::GetChestType);
}

void AppPurchaseController::GiveOfferRewards(const std::vector<OfferRewardData>& rewards,
                                             const std::function<ChestType(const std::string&)>& chestOf)
{
    // Rewards are granted in list order and independently: one with an unreadable amount is logged
    // and skipped, and those after it are still given.
    for (const OfferRewardData& reward : rewards)
        GiveOfferReward(reward, chestOf);
}
