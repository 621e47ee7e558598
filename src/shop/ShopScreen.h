#pragma once

#include <string>

/// The league menu's shop.
class ShopScreen {
public:
    /// The shop's sections, in the order they stand in the shop.
    enum class Section { None = 0, CoinSection = 2, CountableBoosterSection = 4, LootsSection = 5 };

    /// The car whose cards the player came to buy; empty when there is none.
    inline static std::string targetCarIdFromShopScreen;
    /// Where the shop opens next, set by whoever sends the player there.
    inline static Section ShopTargetSection = Section::None;
};
