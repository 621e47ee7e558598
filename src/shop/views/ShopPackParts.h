#pragma once

#include "core/util/SeriazablePair.h"
#include "data/chests/ChestType.h"
#include "engine/base/DateTime.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class Image;
class Label;
struct Pack;
struct PlayerCarData;

// The parts of a shop pack's view, one for each kind of content, shown by the view that holds them.

/// Coins or diamonds, with the amount's picture.
class ShopPackCoin : public Component {
    COMPONENT(ShopPackCoin, Component)

public:
    void SetCoinPack(int amount);

    Ref<Label> coinAmountText;
    Ref<Image> amountSprite;
    Ref<Object> popularImage;
};

/// A car of the pack, drawn in its current skin and paint.
class ShopPackCar : public Component {
    COMPONENT(ShopPackCar, Component)

public:
    void SetShopCarPack(const std::string& carId, int carAmount, const PlayerCarData& playerCarData);

    Ref<Label> carNameText;
    Ref<Label> carAmountText;
    Ref<Image> carImage;
    Ref<Image> carRarirtyImage;
};

/// The first chest of the pack.
class ShopPackLoot : public Component {
    COMPONENT(ShopPackLoot, Component)

public:
    void SetLootPack(const PairList<ChestType, int>& chests);

    Ref<Label> packName;
    Ref<Label> lootAmountText;
    Ref<Image> chestTypImage;
    Ref<Object> popularImage;
    /// The part names the pack in a view of the shop.
    bool shopScreenPack = false;
};

/// Perfect launches.
class ShopPerfectBooster : public Component {
    COMPONENT(ShopPerfectBooster, Component)

public:
    void SetIntantShopPack(const Pack& pack);
    void SetAsNonPack(int count);

    Ref<Label> perfecetNameText;
    Ref<Label> perfecetLaunchAmount;
    Ref<Image> instantBoosterImage;
    Ref<Object> popularImage;
};

/// Instant boosters; the gift popup also shows the time of their unlimited use here.
class ShopInstantBooster : public Component {
    COMPONENT(ShopInstantBooster, Component)

public:
    void SetIntantShopPack(const Pack& pack);
    void SetAsNonPack(int instantBooster);
    /// `time` is the end of the unlimited use after the gift of `givingMinute` minutes.
    void SetTiming(const std::string& time, int givingMinute);

    std::string GetSpriteInstantBooster(int count);
    void FormatNameText(int count);
    /// "1D 3H", "2H 5M" or "0M 59S".
    static std::string SetTimeSpanToText(TimeSpan span);

    Ref<Label> instantBoosterAmountText;
    Ref<Label> packNameText;
    Ref<Image> instantBoosterImage;
    Ref<Object> popularImage;
    Ref<Label> timeText;
    Ref<Object> timingParent;

private:
    Routine ShowTiming(std::string time, int givingMinute);
};

/// The coin or diamond look of a price.
class ShopPackIconBgSetup : public Component {
    COMPONENT(ShopPackIconBgSetup, Component)

public:
    void SetState(bool isDiamond);

    Ref<Object> coinBg;
    Ref<Object> diamondBg;
    Ref<Object> coinPriceTypeIcon;
    Ref<Object> diamdondPriceTypeIcon;
    Ref<Label> costText;

private:
    void OnEnable() override;
};

namespace ShopTexts {

/// "1 000 000": a blank after every digit that is followed by a multiple of three digits.
std::string Thousands(int amount);
/// The size step 1..6 of a coin or diamond amount's picture.
int CoinStep(int coins);
int DiamondStep(int diamonds);
/// Asks the table "GeneralTables"; a key without a text leaves the label as it is.
void SetTranslated(const Ref<Label>& label, const std::string& key, const std::string& suffix = "");

} // namespace ShopTexts
