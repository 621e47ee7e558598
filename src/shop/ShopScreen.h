#pragma once

#include <string>

/// The league menu's shop.
class ShopScreen {
public:
    /// The car whose cards the player came to buy; empty when there is none.
    inline static std::string targetCarIdFromShopScreen;
};
