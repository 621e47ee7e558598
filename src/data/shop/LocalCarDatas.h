#pragma once

#include <string>

/// A pack of cards sold for diamonds. One of the three counts is set.
struct LocalCarDatas {
    std::string packId;
    std::string packName;
    int randomBoosterCount = 0;
    int randomCarCardCount = 0;
    /// Cards of the car that the player is looking at.
    int selectedCarCardCount = 0;
    int diamondPrice = 0;
};
