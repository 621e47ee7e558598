/*
 * Turns the backend's catalog and a few built-in tables into Pack values and answers the shop's
 * questions about them. SetPackFromPlayfab converts the catalog items, drops those that fail a
 * check, fills the shared ShopPacks list and passes the ids on to the store. The lookups scan that
 * list, so they find no real-money pack until this has run. Price queries ask the store once it is
 * ready and use the pack's default price before that. ChestsToGrant serves the granting code,
 * which calls it for a pack's chests.
 */
#include "shop/AppPurchaseController.h"

#include "core/profile/PlayerCarData.h"
#include "data/GameData.h"
#include "data/shop/LimitedTimeOffersSO.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"
#include "engine/base/Lists.h"
#include "leagues/RegimeProfile.h"
#include "online/cloud/PlayfabCloudStorageController.h"
#include "services/store/Store.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

using StringPairs = PairList<std::string, int>;

/// One entry of a catalog list.
struct SP {
    std::string key;
    int value = 0;
    RECORD(SP, key, value)
};

/// A catalog item's own data.
struct KestrunCatalogItem {
    std::string ProductId;
    std::string Name;
    int Coin = 0;
    int Diamond = 0;
    std::vector<SP> VipChests;
    std::vector<SP> Chests;
    std::vector<SP> CountableBoosters;
    bool CarSecondPack = false;
    std::vector<SP> CarPairs;
    std::string CarId;
    float Price = 0;
    std::string ProductType;
    std::string ProductItemType;
    int DiscountAmount = 0;
    int LessAmount = 0;
    bool NoAd = false;
    int InstantBooster = 0;
    bool SpecialPack = false;
    bool isLimitedTimeOffer = false;
    RECORD(KestrunCatalogItem, ProductId, Name, Coin, Diamond, VipChests, Chests, CountableBoosters, CarSecondPack,
           CarPairs, CarId, Price, ProductType, ProductItemType, DiscountAmount, LessAmount, NoAd, InstantBooster,
           SpecialPack, isLimitedTimeOffer)
};

/// More of one chest kind or one booster than any pack of the catalog holds. A damaged item may hold any count, and
/// granting two billion chests would stall the game.
constexpr int MostOfOneKindInAPack = 100;

// The bound applies to each entry on its own: 0 and 100 pass, -1 and 101 do not, and an empty list
// passes. Nothing is summed, so two entries of one kind with 100 each pass as well.
bool CountsFit(const std::vector<SP>& entries)
{
    return std::ranges::all_of(entries,
                               [](const SP& entry) { return entry.value >= 0 && entry.value <= MostOfOneKindInAPack; });
}

/// The exact name of a kind; anything else is a bronze chest.
ChestType ChestOfName(const std::string& name)
{
    // The walk relies on ChestType running without gaps from 0 to LastChestType; a kind placed
    // after LastChestType would not be matched and would turn into bronze.
    for (int kind = 0; kind <= int(LastChestType); ++kind)
        if (EnumName(ChestType(kind)) == name)
            return ChestType(kind);
    return ChestType::Bronze;
}

// Order and repeated kinds are kept, not merged: Silver 1 followed by Silver 2 stays two entries,
// which ChestsToGrant adds up to three chests.
PairList<ChestType, int> ChestsOf(const std::vector<SP>& entries)
{
    PairList<ChestType, int> chests;
    for (const SP& entry : entries)
        chests.push_back({ChestOfName(entry.key), entry.value});
    return chests;
}

StringPairs PairsOf(const std::vector<SP>& entries)
{
    StringPairs pairs;
    for (const SP& entry : entries)
        pairs.push_back({entry.key, entry.value});
    return pairs;
}

// The result steers the grant: a subscription whose type is misspelt becomes Consumable, goes to
// GivePack instead of GiveSubscription, and is not found by GetVIPPack.
ProductType ProductTypeOf(const KestrunCatalogItem& item)
{
    if (item.ProductType == "Consumable")
        return ProductType::Consumable;
    if (item.ProductType == "NonConsumable")
        return ProductType::NonConsumable;
    if (item.ProductType == "Subscription")
        return ProductType::Subscription;
    Log::Warning("Product Type Null in Playfab Catalog Json File{}", item.ProductId);
    return ProductType::Consumable;
}

ProductItemType ItemTypeOf(const std::string& name)
{
    using enum ProductItemType;
    // Diamond is missing from the list because it is the answer for whatever matches none of
    // these, its own name included. A new kind has to be added here, or it turns into Diamond.
    for (const ProductItemType kind : {Bundle, Coin, CountableBooster, InstantBooster, NoAd})
        if (EnumName(kind) == name)
            return kind;
    return Diamond;
}

Pack LocalCountable(std::string id, std::string name, int diamonds, StringPairs boosters)
{
    return AppPurchaseController::MakePack({.packId = std::move(id),
                                            .packName = std::move(name),
                                            .countableBoosterPairs = std::move(boosters),
                                            .diamondPrice = diamonds});
}

Pack LocalChest(std::string id, std::string name, int diamonds, ChestType chest)
{
    // Pack's fields can be named only in the order of their declaration; those left out keep their
    // defaults, so this pack has a carAmount of 0 and an empty carId.
    return {.packid = std::move(id), .packName = std::move(name), .chests = {{chest, 1}}, .diamondPrice = diamonds};
}

Pack LocalInstant(std::string id, std::string name, int diamonds, int count)
{
    return {
        .packid = std::move(id), .packName = std::move(name), .diamondPrice = diamonds, .instantBoosterCount = count};
}

Pack LocalPerfect(std::string id, std::string name, int diamonds, int count)
{
    return {
        .packid = std::move(id), .packName = std::move(name), .diamondPrice = diamonds, .perfectLaunchCount = count};
}

// An entry in the list is not enough: a car counts as owned from its first card on, the same test
// that GivePack makes.
bool Owned(const std::vector<PlayerCarData>& cars, const std::string& carId)
{
    const auto car = std::ranges::find(cars, carId, &PlayerCarData::carId);
    return car != cars.end() && car->carCollectedAmount > 0;
}

/// The shortest decimal that reads back as the price: 4.99, 100.
std::string PlainDecimal(float price)
{
    // The float must not be widened first: as a double, 4.99 would print with its rounding error,
    // as 4.98999977 and further digits.
    return fmt::format("{}", price);
}

} // namespace

// The chest packs' ids name the chest one below the one they hold; the ids are only keys.
std::vector<Pack> AppPurchaseController::LocalShopDatas = {
    LocalChest("BronzeChestPack", "Silver Chest", 190, ChestType::Silver),
    LocalChest("SilverChestPack", "Gold Chest", 390, ChestType::Gold),
    LocalChest("GoldChestPack", "Platinum Chest", 900, ChestType::Platinum),
};

// The tables are filled during static initialisation, so the helpers that build them should work
// from their arguments alone and not reach for GameData or the profile.
std::vector<Pack> AppPurchaseController::LocalCountableBoostersDatas = {
    LocalCountable("sniperPack", "Sniper Pack", 110,
                   {{"perfect", 2}, {"instant", 2}, {"shockwave_1", 25}, {"shockmine_1", 15}, {"missile_01", 10}}),
    LocalCountable("gumshoePack", "Gumshoe Pack", 165,
                   {{"perfect", 2}, {"instant", 2}, {"sabotage_01", 10}, {"beam_01", 30}, {"shield_01", 15}}),
    LocalCountable("unabomberPack", "Unabomber Pack", 115,
                   {{"perfect", 2}, {"instant", 2}, {"shockmine_1", 20}, {"missile_01", 25}}),
    LocalCountable("avengerPack", "Avenger Pack", 150,
                   {{"perfect", 2}, {"instant", 2}, {"missile_01", 15}, {"shield_01", 20}, {"sabotage_01", 15}}),
    LocalCountable("allInOnePack", "All In One Pack", 320,
                   {{"shockmine_1", 20},
                    {"sabotage_01", 25},
                    {"shield_01", 15},
                    {"beam_01", 15},
                    {"missile_01", 25},
                    {"shockwave_1", 20}}),
};

// Starts out empty, but FindAnyPack searches it too, so a pack added while the game runs can be
// found by its id.
std::vector<Pack> AppPurchaseController::LocalCardPacksDatas;

std::vector<Pack> AppPurchaseController::LocalInstantBoosterDatas = {
    LocalInstant("instant1", "Instant Pack 1", 75, 10),
    LocalInstant("instant2", "Instant Pack 2", 205, 30),
    LocalInstant("instant3", "Instant Pack 3", 605, 90),
};

std::vector<Pack> AppPurchaseController::LocalPerfectLaunchBoosterDatas = {
    LocalPerfect("perfectLaunch1", "Perfect Launch Pack 1", 75, 5),
    LocalPerfect("perfectLaunch2", "Perfect Launch Pack 2", 205, 15),
    LocalPerfect("perfectLaunch3", "Perfect Launch Pack 3", 605, 45),
};

std::string Pack::PriceView() const
{
    // Only the id is passed on, so while the store is down the default price comes from the
    // ShopPacks entry of that id, not from this object.
    return AppPurchaseController::GetPriceOfProduct(packid);
}

Pack AppPurchaseController::MakePack(const CountableBoosterPack& source)
{
    return {.packid = source.packId,
            .packName = source.packName,
            .diamondPrice = source.diamondPrice,
            .countableBoosters = source.countableBoosterPairs};
}

Pack AppPurchaseController::MakePack(const LocalCarDatas& cards)
{
    return {.localCarDatas = cards};
}

bool AppPurchaseController::IsInitiliazed()
{
    return packInitiliazed;
}

// Packs are appended, so ShopPacks has to be empty before another run: otherwise the ids would
// appear twice, and FindPack would keep returning the older entry.
void AppPurchaseController::SetPackFromPlayfab()
{
    const auto& items = PlayfabCloudStorageController::Instance()->catalogItems;
    Log::Info("Catalog item count: {}", items ? items->size() : 0);
    std::vector<std::string> productIds;
    const auto offers = GameData::GetLimitedTimeOfferScriptsableObject();
    // An absent catalog is read as an empty one. The conditional yields a copy of the list, which
    // lives as long as the loop does.
    for (const CatalogItem& item : items ? *items : std::vector<CatalogItem>{}) {
        std::optional<Pack> pack = ConvertShopPack(item.CustomData);
        if (!pack)
            continue;
        if (pack->isLimitedTimeOffer) {
            const auto& current = offers->OfferDatas;
            const auto offer = std::ranges::find(current, pack->packid, &LimitedTimeOfferData::_offerID);
            // The catalog and the offer list must agree: a limited-time pack whose id matches no
            // _offerID is left out and its id is not sent to the store, since there would be no
            // offer to take its rewards from.
            if (offer == current.end())
                continue;
            // The pack holds its own copy of the offer, so it does not depend on OfferDatas
            // staying unchanged.
            pack->limitedTimeOfferData = std::make_shared<LimitedTimeOfferData>(*offer);
        }
        // The id has to be copied before the pack is moved into ShopPacks, because the move leaves
        // its strings unspecified.
        productIds.push_back(pack->packid);
        ShopPacks.push_back(std::move(*pack));
    }
    // Set even when the catalog yielded no pack: it tells that the conversion has run, not that
    // there is something to sell.
    packInitiliazed = true;
    Store::Initialize(productIds);
}

std::optional<Pack> AppPurchaseController::ConvertShopPack(const std::string& customData)
{
    KestrunCatalogItem item;
    if (const auto fault = Json::Read(customData, TypeOf<KestrunCatalogItem>(), &item, Json::Members::IgnoreUnknown)) {
        Log::Warning("{}", customData);
        Log::Warning("{} Shop Pack Exception", *fault);
        return std::nullopt;
    }
    // A pack that would grant a car the game does not have is left out whole, rather than sold short.
    const auto unknown = [](const std::string& carId) { return !carId.empty() && !GameData::FindCar(carId); };
    if (unknown(item.CarId) || std::ranges::any_of(item.CarPairs, unknown, &SP::key)) {
        Log::Warning("{} Shop Pack Exception: it names a car that the game does not have", item.ProductId);
        return std::nullopt;
    }
    // One chest entry of 101 rejects the whole item, not just that entry. The bound also limits
    // how long the loops over the counts in ChestsToGrant and GiveSubscription can run.
    if (item.Coin < 0 || item.Diamond < 0 || !CountsFit(item.Chests) || !CountsFit(item.VipChests) ||
        !CountsFit(item.CountableBoosters)) {
        Log::Warning("{} Shop Pack Exception: it grants a count out of range", item.ProductId);
        return std::nullopt;
    }
    // The catalog's instant-booster figure is not a price: it is left out, so that no real-money pack is charged in
    // coins.
    return Pack{.packid = item.ProductId,
                .packName = item.Name,
                .coinAmount = item.Coin,
                .diamondAmount = item.Diamond,
                .chests = ChestsOf(item.Chests),
                .defaultPrice = item.Price,
                .carId = item.CarId,
                .carAmount = 1,
                .productType = ProductTypeOf(item),
                .ProductItemType = ItemTypeOf(item.ProductItemType),
                .discountAmount = item.DiscountAmount,
                .lessAmount = item.LessAmount,
                .NoAds = item.NoAd,
                .vipChest = ChestsOf(item.VipChests),
                .specialPack = item.SpecialPack,
                .countableBoosters = PairsOf(item.CountableBoosters),
                .shopcarPacks = PairsOf(item.CarPairs),
                .carSecondPack = item.CarSecondPack,
                .isLimitedTimeOffer = item.isLimitedTimeOffer};
}

// The pointer leads into ShopPacks itself, so changes made through it last; GivePack relies on
// that when it clears lootDatas. It may dangle once the vector grows, so do not keep it across
// SetPackFromPlayfab.
Pack* AppPurchaseController::FindPack(const std::string& packId)
{
    const auto found = std::ranges::find(ShopPacks, packId, &Pack::packid);
    return found == ShopPacks.end() ? nullptr : &*found;
}

Pack* AppPurchaseController::FindAnyPack(const std::string& packId)
{
    // The catalog goes first and so wins over a local pack with the same id. CompletePurchase uses
    // FindPack instead and therefore does not see the local packs.
    if (Pack* pack = FindPack(packId))
        return pack;
    for (std::vector<Pack>* list : {&LocalShopDatas, &LocalInstantBoosterDatas, &LocalPerfectLaunchBoosterDatas,
                                    &LocalCountableBoostersDatas, &LocalCardPacksDatas}) {
        const auto found = std::ranges::find(*list, packId, &Pack::packid);
        if (found != list->end())
            return &*found;
    }
    return nullptr;
}

const Pack* AppPurchaseController::GetVIPPack()
{
    // With several subscriptions in the catalog, the first in catalog order is taken as the
    // membership.
    const auto found = std::ranges::find(ShopPacks, ProductType::Subscription, &Pack::productType);
    return found == ShopPacks.end() ? nullptr : &*found;
}

bool AppPurchaseController::AnyCarPackThisId(const std::string& carId)
{
    return std::ranges::any_of(ShopPacks, [&](const Pack& pack) {
        // Only the shopcarPacks lists count; a pack that has this car as its hero car in carId is
        // not found.
        return Lists::Contains(pack.shopcarPacks, carId, &StringPairs::value_type::key);
    });
}

std::vector<Pack> AppPurchaseController::GetAllNonPurchasedandPurchasableCarPack()
{
    const std::vector<PlayerCarData> cars = GameData::AllPlayerCarData();
    std::vector<Pack> offered;
    for (const Pack& pack : ShopPacks) {
        if (pack.shopcarPacks.empty())
            continue;
        const auto owned = [&](const auto& pair) { return Owned(cars, pair.key); };
        const bool anyOwned = std::ranges::any_of(pack.shopcarPacks, owned);
        const bool allOwned = std::ranges::all_of(pack.shopcarPacks, owned);
        // For a pack of cars A and B, an ordinary pack qualifies only while the player owns
        // neither, a second pack only while exactly one of them is owned.
        const bool qualifies = pack.carSecondPack ? anyOwned && !allOwned : !anyOwned;
        const auto bought = buyedNonConsumables.find(pack.packid);
        if (qualifies && !(bought != buyedNonConsumables.end() && bought->second))
            offered.push_back(pack);
    }
    return offered;
}

ChestType AppPurchaseController::GetChestType(const std::string& chestName)
{
    using enum ChestType;
    // Unlike ChestOfName, this knows just four names: any further kind comes out as bronze.
    // GiveLimitedTimeOfferPack passes it on to name the chests of an offer.
    for (const ChestType kind : {Bronze, Silver, Gold, Platinum})
        if (EnumName(kind) == chestName)
            return kind;
    return Bronze;
}

PackType AppPurchaseController::GetTypeOfPack(const std::string& packId)
{
    const Pack* pack = FindPack(packId);
    if (!pack)
        return PackType::None;
    if (pack->carAmount > 0)
        return PackType::Bundle;
    if (pack->diamondAmount > 0)
        return PackType::Diamond;
    if (!pack->countableBoosters.empty())
        return PackType::CountableBooster;
    return PackType::Coin;
}

std::string AppPurchaseController::GetPriceOfProduct(const std::string& productId)
{
    if (Store::IsReady()) {
        const auto product = Store::FindProduct(productId);
        // A ready store that does not know the id gives a bare "0"; GetPriceOfProductWithDouble
        // falls back to the default price in the same case.
        if (!product)
            return "0";
        Log::Debug("IAP: getting price of the product {} {} {}", product->title, productId, product->price);
        return product->price;
    }
    Log::Debug("IAP: getting price of the product USD only");
    const Pack* pack = FindPack(productId);
    return "USD " + PlainDecimal(pack ? pack->defaultPrice : 0);
}

float AppPurchaseController::GetPriceOfProducFloat(const std::string& productId)
{
    return float(GetPriceOfProductWithDouble(productId));
}

double AppPurchaseController::GetPriceOfProductWithDouble(const std::string& productId)
{
    const Pack* pack = FindPack(productId);
    // Widening keeps the float's rounding error: a default of 4.99 comes out as about 4.98999977,
    // so do not compare it for equality.
    const double fallback = pack ? pack->defaultPrice : 0;
    if (!Store::IsReady())
        return fallback;
    const auto product = Store::FindProduct(productId);
    if (!product)
        return fallback;
    const std::string& text = product->price;
    // Skips a leading currency sign: "$4.99" is read from the 4 and gives 4.99. std::stod stops at
    // the first character that cannot belong to the number, so a sign after it does no harm.
    const auto digits = text.find_first_of("0123456789");
    if (digits == std::string::npos)
        return 0;
    try {
        return std::stod(text.substr(digits));
    } catch (const std::exception&) {
        return 0;
    }
}

int AppPurchaseController::CatalogChestLevel()
{
    constexpr int ExtraLevels = 5;
    constexpr int HighestChestLevel = 15;
    // Level 3 gives 8, while level 12 gives 17 and is cut to 15.
    return std::clamp(RegimeProfile::PlayerLevel() + ExtraLevels, 1, HighestChestLevel);
}

std::vector<LootData> AppPurchaseController::ChestsToGrant(const PairList<ChestType, int>& kinds,
                                                           const std::vector<LootData>& drawn)
{
    int total = 0;
    for (const auto& entry : kinds)
        total += entry.value;
    // Only the number is compared, not the kinds. For Silver 2 and Gold 1 the total is 3: three
    // drawn chests are returned as they are, whereas two are discarded and three new ones drawn.
    if (int(drawn.size()) == total)
        return drawn;
    std::vector<LootData> chests;
    const int level = CatalogChestLevel();
    for (const auto& [kind, count] : kinds)
        for (int i = 0; i < count; ++i)
            chests.push_back(GameData::GetCertainChestData(level, kind));
    return chests;
}
