#include "data/shop/ShopDiamondCarScriptableObject.h"

#include "data/Rows.h"

int ShopDiamondCarScriptableObject::GetCarDiamond(const std::string& currentCarID) const
{
    const auto* pack = Rows::Find(shopPackDiamondPair, currentCarID, &SeriazablePair<std::string, int>::key);
    return pack ? pack->value : DefaultPrice;
}
