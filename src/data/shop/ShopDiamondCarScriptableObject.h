#pragma once

#include "core/util/SeriazablePair.h"
#include "engine/assets/Assets.h"

/// What the shop's car packs cost in diamonds.
struct ShopDiamondCarScriptableObject : Asset {
    static constexpr int DefaultPrice = 250;

    PairList<std::string, int> shopPackDiamondPair;

    int GetCarDiamond(const std::string& currentCarID) const;

    RECORD(ShopDiamondCarScriptableObject, shopPackDiamondPair)
};
