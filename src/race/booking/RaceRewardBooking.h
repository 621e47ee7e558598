#pragma once

struct EndGameRewardData;
struct Pack;

/// Books the end of a league run: the counters, XP and offers it earns now, and the coins, stars and cards that the
/// menu pays out later from the stored record.
class RaceRewardBooking {
public:
    /// At street level 3 and up a player short of launches or instant boosters is shown the shop's.
    static constexpr int InstantBoosterOfferLevel = 3;
    /// A player below this level is not yet offered car packs.
    static constexpr int CarPackOfferLevel = 2;

    /// Once per run, after its last race. Adds the place and combo coins and the stars to `rewards`, which may hold
    /// what the reward cards gave, and stores it for the menu.
    static void GiveRewards(EndGameRewardData& rewards);
    /// After a lost run: the first pack for sale with a car that fits the league and that the player has no card of.
    /// At most one in a process.
    static void CreateCarShopEvent();
    /// Once in a process, and never while a welcome chest or the welcome car is on its way.
    static void QueueWelcomeChest();

    /// The car packs the shop still sells.
    static std::vector<Pack> CarPacksForSale();
};
