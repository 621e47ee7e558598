#pragma once

#include "race/spawn/Point.h"

/// The start layout, and the player's car on it: the hub and the garage show the very car that then races.
class SpawnPoint : public Component {
    COMPONENT(SpawnPoint, Component)

public:
    /// The opponents' point that the player takes in a swapped start.
    static constexpr size_t SwappedPoint = 1;
    static constexpr size_t BossPoint = 3;

    static Ref<SpawnPoint> Instance();

    /// The car on show, which the player need not own. At first it is the last usable one, or else the first of all,
    /// which the player is then given.
    static std::string currentSelectedCarId();
    static void SetCurrentSelectedCarId(std::string carId);
    /// The last selected car that the player owns; "-" before there is one.
    static std::string LastUsableCar();
    static void SetLastUsableCar(const std::string& carId);
    static std::string LastPlayedCity();
    static void SetLastPlayedCity(const std::string& cityId);

    /// Replaces the player's car by a new one. It slides in from the "left" or "right", drives up for "menuspawn",
    /// stands further back for "onboardingSpawn", and otherwise just stands on its point.
    void SpawnCar(std::string_view spawnDirection = {});

    Ref<Object> spawnedCar;
    Ref<Point> initialRoadPoint;
    Ref<Point> playerSpawnPoint;
    Ref<Point> initialCameraPoint;
    std::vector<Ref<Point>> opponentsSpawnPoints;
};
