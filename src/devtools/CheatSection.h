#pragma once

#include "engine/scene/Component.h"

/// Developers' buttons that change the profile at once: currencies, every card, the league wins and the level. Each
/// goes through the profile, so its events, mirroring and notices follow as for any other change.
class CheatSection : public Component {
    COMPONENT(CheatSection, Component)

public:
    static constexpr int CoinGift = 10000;
    static constexpr int DiamondGift = 1000;
    static constexpr int LevelTrophies = 5000;

    void GiveCoin();
    void GiveDiamond();
    /// A card of every booster that has none.
    void OpenBoosters();
    /// A card of every car that has none.
    void OpenCars();
    /// Meets every normal league's opening conditions.
    void LeagueMissions();
    /// Sets the street trophies, lower ones included.
    void SetLevel();
};
