#pragma once

#include "engine/scene/Component.h"
#include "shop/AppPurchaseController.h"

class Image;
class Label;
struct CarCardPair;

// The views of the VIP membership: the daily and the monthly reward, the short chance offer and the full pack offer.
// Each is filled from the catalog's membership pack; the chests it shows are drawn as it is filled, and a claim grants
// those.

namespace VipTexts {

/// "guaranteed AT LEAST 3<color=#…> Epic</color> CARDs"; empty when the content has no pair of the rarity it names.
/// A single card reads "CARD" unless `alwaysPlural`.
std::string GuaranteeLine(const std::vector<CarCardPair>& carCardPairs, bool alwaysPlural);
/// Draws the first entry's chests into the membership pack, for a claim to grant.
std::vector<LootData> PreDraw(const PairList<ChestType, int>& chests);

} // namespace VipTexts

/// The daily VIP reward, claimed from its notice.
class VIPShopPackRewardPopup : public Component {
    COMPONENT(VIPShopPackRewardPopup, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/VipPackReClaim";

    void SetShopBundlePopup(const Pack& pack);
    void OnPressedBuy();
    void OnPressedDestroy();
    void GiveVipPack();

    Ref<Label> bundleNameText, lootCountText, coinAmountText, cardTypeText, guarentedCarAmount, diamondAmountText;
    Ref<Image> lootImage;
    Pack currentShopPack;
    /// The moment the reward became due; the next day counts from it.
    std::string cycleDate;
};

/// The monthly VIP reward.
class VipMonthlyShopPackReward : public Component {
    COMPONENT(VipMonthlyShopPackReward, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/VipMonthlyPackReClaim";

    void SetShopBundlePopup(const Pack& pack);
    void OnPressedBuy();
    void OnPressedDestroy();
    void GiveVipPack();

    Ref<Label> bundleNameText, lootCountText, guarantedText;
    Ref<Image> lootImage;
    Pack currentShopPack;
    /// The start of the next monthly cycle.
    std::string cycleNumber;
};

/// The short offer of the membership, which leads to the full one.
class VipChancePopup : public Component {
    COMPONENT(VipChancePopup, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/VipChancePopup";

    void SetShopBundlePopup(const Pack& pack);
    void OnPressedBuy();
    void OnPressedClose();

    Ref<Label> bundleNameText, lootCountText, priceText, diamondAmountText, vipLootCount;
    Ref<Image> lootImage, vipLootImage;
    Pack currentShopPack;
};

/// The membership in full, with its buy button.
class VIPShopBundlePopup : public Component {
    COMPONENT(VIPShopBundlePopup, Component)

public:
    static constexpr const char* Path = "Popups/MenuScenePopups/VipPackPopup";

    void SetShopBundlePopup(const Pack& pack);
    void OnPressedBuy();
    void OnPressedDestroy();

    Ref<Label> bundleNameText, lootCountText, coinAmountText, vipChestCount, priceText, cardTypeText,
        guarentedCarAmount, vipDailyChestAmountLittleText, vipMonthlyChestAmountLittleText, diamondAmountText;
    Ref<Image> vipChestImage, chestImage, lootImage;
    Pack currentShopPack;
    /// Opened by a notice, so that closing it goes on to the next.
    bool nextToEvent = false;
};
