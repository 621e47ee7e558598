#pragma once

#include <string>
#include <vector>

struct Pack {
    std::string packid;
    std::string packName;
};

/// The shop's catalog. The stage game sells nothing, so there it stays empty.
class AppPurchaseController {
public:
    inline static std::vector<Pack> ShopPacks;
};
