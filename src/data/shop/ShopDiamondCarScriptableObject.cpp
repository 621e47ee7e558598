/*
 * Finds a car's diamond price by its id, falling back to DefaultPrice when the list has no entry.
 */
#include "data/shop/ShopDiamondCarScriptableObject.h"

#include "engine/base/Lists.h"

int ShopDiamondCarScriptableObject::GetCarDiamond(const std::string& currentCarID) const
{
    const auto* pack = Lists::Find(shopPackDiamondPair, currentCarID, &SeriazablePair<std::string, int>::key);
    return pack ? pack->value : DefaultPrice;
}
