#pragma once

#include <string>

/// The league menu's shop.
class ShopScreen {
public:
    /// The shop's sections, in the order they stand in the shop.
    enum class Section {
        None = 0,
        DiamondSection = 1,
        CoinSection = 2,
        BundleSection = 3,
        CountableBoosterSection = 4,
        LootsSection = 5,
        BoosterSection = 6,
        SpecialSection = 7,
        TargetCarSection = 8,
        CarPackSection = 9,
    };

    /// The car whose cards the player came to buy; empty when there is none.
    inline static std::string targetCarIdFromShopScreen;
    /// The car whose pack the shop scrolls to when it opens; empty when there is none.
    inline static std::string targetScrollCarId;
    /// Where the shop opens next, set by whoever sends the player there.
    inline static Section ShopTargetSection = Section::None;
};
