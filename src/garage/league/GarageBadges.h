#pragma once

#include <string>
#include <vector>

struct PlayerBoosterData;
struct PlayerCarData;

/// What a garage segment's badge shows: new items, and items whose level's cards are complete.
struct GarageBadgeCount {
    int fresh = 0;
    int upgradeable = 0;

    int Total() const { return fresh + upgradeable; }
    /// Red while something is new, else green; hidden when there is nothing.
    bool Shown() const { return Total() > 0; }
    bool Red() const { return fresh > 0; }

    /// A new car with at least one card; a car whose level's cards are all in, at its top level too.
    static GarageBadgeCount OfCars(const std::vector<PlayerCarData>& cars);
    /// A booster never opened with at least one card; one whose level's cards are all in.
    static GarageBadgeCount OfBoosters(const std::vector<PlayerBoosterData>& boosters);
};

/// The garage's order: by the level that makes a car collectable, the roster's order among equals, and each boss car
/// after the last car of its rarity.
std::vector<PlayerCarData> GarageOrder(std::vector<PlayerCarData> cars);
/// By the level that makes a booster collectable, the balance data's order among equals.
std::vector<PlayerBoosterData> GarageBoosterOrder(std::vector<PlayerBoosterData> boosters);
/// One day or more "2D 3H"; more than a minute "0H 45M"; else "0M 50S".
std::string GarageTimeSpanText(long long totalSeconds);
