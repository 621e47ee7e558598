#include "shop/AppPurchaseController.h"

#include "engine/base/Json.h"
#include "online/cloud/PlayfabCloudStorageController.h"
#include "services/store/Store.h"

namespace {

/// The part of a catalog item's own data that the packs keep so far.
struct KestrunCatalogItem {
    std::string ProductId;
    std::string Name;
    RECORD(KestrunCatalogItem, ProductId, Name)
};

} // namespace

bool AppPurchaseController::AnyCarPackThisId(const std::string& carId)
{
    for (const Pack& pack : ShopPacks)
        for (const ShopCarPack& cars : pack.shopcarPacks)
            if (cars.carId == carId)
                return true;
    return false;
}

bool AppPurchaseController::IsInitiliazed()
{
    return Store::IsReady();
}

void AppPurchaseController::SetPackFromPlayfab()
{
    const auto& items = PlayfabCloudStorageController::Instance()->catalogItems;
    Log::Info("Catalog item count: {}", items ? items->size() : 0);
    if (!items)
        return;
    std::vector<std::string> productIds;
    for (const CatalogItem& item : *items) {
        KestrunCatalogItem read;
        if (const auto fault =
                Json::Read(item.CustomData, TypeOf<KestrunCatalogItem>(), &read, Json::Members::IgnoreUnknown)) {
            Log::Error("{}", item.CustomData);
            Log::Error("{} Shop Pack Exception", *fault);
            continue;
        }
        ShopPacks.push_back({read.ProductId, read.Name, {}});
        productIds.push_back(read.ProductId);
    }
    Store::Initialize(productIds);
}
