#pragma once

#include "core/util/SeriazablePair.h"
#include "data/chests/LootData.h"
#include "data/shop/LocalCarDatas.h"
#include "engine/base/Event.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct LimitedTimeOfferData;
struct OfferRewardData;

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class ProductItemType { Bundle, Coin, Diamond, InstantBooster, CountableBooster, NoAd };
enum class PackType { Bundle, Coin, Diamond, None, CountableBooster };

/// One pack of the shop, whether from the backend's catalog, a local table, an offer or the VIP membership.
struct Pack {
    std::string packid;
    /// For the countable-booster packs also the text key of the name.
    std::string packName;
    int coinAmount = 0;
    int diamondAmount = 0;
    PairList<ChestType, int> chests;
    /// In US dollars, shown while the store gives no price of its own.
    float defaultPrice = 0;
    /// 0: not sold for diamonds. A coin price wins over a diamond price.
    int diamondPrice = 0;
    int coinPrice = 0;
    /// Empty: no hero car.
    std::string carId;
    int carAmount = 0;
    ::ProductType productType = ::ProductType::Consumable;
    ::ProductItemType ProductItemType = ::ProductItemType::Bundle;
    bool discount = false;
    int discountAmount = 0;
    int lessAmount = 0;
    /// The chests that the pack's popup drew and showed; a purchase grants exactly these when they are all there.
    std::vector<LootData> lootDatas;
    bool NoAds = false;
    PairList<ChestType, int> vipChest;
    int instantBoosterCount = 0;
    int perfectLaunchCount = 0;
    bool specialPack = false;
    LocalCarDatas localCarDatas;
    /// Booster id and count; "perfect" and "instant" stand for those two stocks.
    PairList<std::string, int> countableBoosters;
    /// Car id and cards of a car pack.
    PairList<std::string, int> shopcarPacks;
    /// Offered to players who already own some of its cars.
    bool carSecondPack = false;
    std::shared_ptr<const LimitedTimeOfferData> limitedTimeOfferData;
    bool isLimitedTimeOffer = false;

    /// The price text of the store.
    std::string PriceView() const;
};

/// The shop's catalog: the packs from the backend's catalog and the local tables, and the store that sells them.
/// A real-money purchase goes BuyProduct -> the store's sheet -> the grant -> OnPurchaseSuccesfull, or PurchaseFailed.
class AppPurchaseController {
public:
    /// The source of a local countable-booster pack.
    struct CountableBoosterPack {
        std::string packId;
        std::string packName;
        PairList<std::string, int> countableBoosterPairs;
        int coinAmount = 0;
        int diamondPrice = 0;
        int coinPrice = 0;
        int perfectLaunchAmount = 0;
        int instantBoosterPack = 0;
    };

    /// The real-money packs, in catalog order.
    inline static std::vector<Pack> ShopPacks;
    /// The packs granted in this run; not saved.
    inline static std::map<std::string, bool> buyedNonConsumables;
    /// The catalog has been read since the start scene emptied it.
    inline static bool IsCatalogInitiliazed = false;
    /// The packs have been built from the catalog, whatever the store's state.
    inline static bool packInitiliazed = false;
    /// Bought packs are granted only once the start-up has allowed it.
    inline static bool permission = false;
    /// The running build is listed among the title data's test versions.
    inline static bool TestVersion = false;

    /// With the product id, after the grant.
    inline static Event<std::string> OnPurchaseSuccesfull;
    /// A purchase was cancelled or could not be made.
    inline static Event<> PurchaseFailed;
    /// Raised by every grant of a pack that is neither an offer nor the membership.
    inline static Event<> AdPurchaseSuccesfull;

    // The packs sold for diamonds, built into the game.
    static std::vector<Pack> LocalCountableBoostersDatas;
    static std::vector<Pack> LocalShopDatas;
    static std::vector<Pack> LocalCardPacksDatas;
    static std::vector<Pack> LocalInstantBoosterDatas;
    static std::vector<Pack> LocalPerfectLaunchBoosterDatas;

    static Pack MakePack(const CountableBoosterPack& source);
    static Pack MakePack(const LocalCarDatas& cards);

    /// The packs are built; the store itself may still be down.
    static bool IsInitiliazed();
    /// Builds the packs from the catalog that the cloud controller read, and hands their ids to the store.
    static void SetPackFromPlayfab();
    /// A catalog item's own data as a pack; nothing, logged, when it cannot be read or names an unknown car.
    static std::optional<Pack> ConvertShopPack(const std::string& customData);

    /// The catalog pack of that id, or null.
    static Pack* FindPack(const std::string& packId);
    /// The pack of that id among the catalog and the local tables, or null.
    static Pack* FindAnyPack(const std::string& packId);
    /// The membership pack, or null.
    static const Pack* GetVIPPack();
    static bool AnyCarPackThisId(const std::string& carId);
    /// The car packs still worth offering to this player.
    static std::vector<Pack> GetAllNonPurchasedandPurchasableCarPack();
    /// Bronze for any name it does not know.
    static ChestType GetChestType(const std::string& chestName);
    static PackType GetTypeOfPack(const std::string& packId);

    /// The store's price, or "USD " and the default price while the store is down.
    static std::string GetPriceOfProduct(const std::string& productId);
    static float GetPriceOfProducFloat(const std::string& productId);
    static double GetPriceOfProductWithDouble(const std::string& productId);

    /// Asks the store for the pack, behind the loading indicator.
    static void BuyProduct(const std::string& productId);
    /// What runs once a purchase has been made: the grant, the analytics and the totals.
    static void CompletePurchase(const std::string& productId);
    /// Grants the rewards of the offer that a pack stands for.
    static void GiveLimitedTimeOfferPack(const Pack& pack);
    /// Grants an offer content's rewards; `chestOf` names the kind of a chest reward.
    static void GiveOfferRewards(const std::vector<OfferRewardData>& rewards,
                                 const std::function<ChestType(const std::string&)>& chestOf);

    /// The level at which the catalog's chests are drawn: the street level + 5, within 1..15.
    static int CatalogChestLevel();
    /// The chests of `kinds` that a pack grants: those drawn for its popup when they are all there, else new ones at
    /// the catalog's level.
    static std::vector<LootData> ChestsToGrant(const PairList<ChestType, int>& kinds,
                                               const std::vector<LootData>& drawn);

private:
    static void GivePlayerToProduct(const std::string& productId);
    static void GiveSubscription(const Pack& pack);
    static void GivePack(Pack& pack);
    static void GiveHeroCar(const std::string& carId);
};
