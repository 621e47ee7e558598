#include "shop/AppPurchaseController.h"

// Until the shop reads its packs from the catalog and sells them, it offers no car packs and every purchase fails.

std::vector<Pack> AppPurchaseController::GetAllNonPurchasedandPurchasableCarPack()
{
    return {};
}

std::string AppPurchaseController::GetPriceOfProduct(const std::string&)
{
    return {};
}

void AppPurchaseController::BuyProduct(const std::string&)
{
    PurchaseFailed.SafeInvoke();
}
