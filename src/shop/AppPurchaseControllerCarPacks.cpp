#include "shop/AppPurchaseController.h"

// Until the shop reads its car packs from the catalog, it sells none.
std::vector<Pack> AppPurchaseController::GetAllNonPurchasedandPurchasableCarPack()
{
    return {};
}
