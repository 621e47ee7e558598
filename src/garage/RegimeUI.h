#pragma once

#include <string>

/// A league's card on the home screen.
class RegimeUI {
public:
    /// The car that the card shows.
    inline static std::string currentCarId;
};
