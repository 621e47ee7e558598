#pragma once

#include "data/chests/LootData.h"
#include "engine/scene/Component.h"

class Button;
class Label;

/// A box of coins, taken as they are or doubled by an ad.
class CoinGiftMessageBox : public Component {
    COMPONENT(CoinGiftMessageBox, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/CoinGiftMessageBox";

    void SetCoinGiftMessageBox(int coinAmount);
    void OnPressedCollectCoinGiftButton();
    void CollectDoubleCoinGiftButton();
    void HandleSuccesfullDounleCoin();
    void CoinAnimation(int targetCoin, std::function<void()> onCompleted);
    void GoCoinHeaderAnimation(std::function<void()> completed);

    Ref<Button> collectGiftCoin;
    Ref<Button> collectDounbleGiftCoin;
    int coinAmout = 0;
    Ref<Label> coinGiftAmount;
    Ref<Object> coinImage;

private:
    void PassOn();
};

/// A gift held in a chest record: its coins, which an ad doubles, or else the chest itself.
class DailyGiftMessageBox : public Component {
    COMPONENT(DailyGiftMessageBox, Component)

public:
    void SetDailyGiftMessageBox(const LootData& gift);
    /// Coins, unless the first card names a car or booster the player's tables know.
    static bool IsCoinLoot(const LootData& lootData);
    void SetAsCoinGift();
    void SetAsLootGift();
    void OnPressedClaimButton();
    void OnPressedDoubleGain();
    void HandleSuccesfullDounleCoin();
    void CloseAfterAd();
    void MakeAnimation(int targetCoin);

    LootData LootData;
    Ref<Label> coinGiftAmount;
    Ref<Button> doubleButton;
    Ref<Button> claimButton;
    Ref<Object> coinObject;
    Ref<Object> lootViewObject;

private:
    void OnDisable() override;
    bool isCoins = false;
};
