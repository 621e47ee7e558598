#pragma once

#include <string>
#include <vector>

/// Cards of one car that a pack holds.
struct ShopCarPack {
    std::string carId;
    int carAmount = 0;
};

struct Pack {
    std::string packid;
    std::string packName;
    std::vector<ShopCarPack> shopcarPacks;
};

/// The shop's catalog: the packs from the backend's catalog and the local tables, and the store that sells them.
class AppPurchaseController {
public:
    inline static std::vector<Pack> ShopPacks;
    /// The catalog has been read since the start scene emptied it.
    inline static bool IsCatalogInitiliazed = false;
    /// Bought packs are granted only once the start-up has allowed it.
    inline static bool permission = false;
    /// The running build is listed among the title data's test versions.
    inline static bool TestVersion = false;

    /// One of the shop's packs holds cards of that car.
    static bool AnyCarPackThisId(const std::string& carId);
    /// The store is ready to sell.
    static bool IsInitiliazed();
    /// Builds the packs from the catalog that the cloud controller read, and hands their ids to the store.
    static void SetPackFromPlayfab();
};
