#pragma once

#include "race/entity/CarStatistic.h"

struct Racer;

/// The records of one race's cars, made from the race controller's car list. Replacing it releases them.
class RaceEntity : public Trackable {
public:
    using Records = std::vector<std::shared_ptr<CarStatistic>>;

    RaceEntity();
    ~RaceEntity() override;

    /// Null for a car that is not in the race, and for an empty handle.
    static std::shared_ptr<Racer> RacerOf(Ref<CarController> car);
    static std::string GetNameForBot(Ref<CarController> carController);

    /// Null for a car that is not in the race, and for an empty handle.
    std::shared_ptr<CarStatistic> RecordOf(const Ref<CarController>& car) const;
    /// Takes a car out of the standings.
    void Remove(Ref<CarController> car);
    /// Sorts the records when a car has passed another, and announces the places.
    void CheckRatingOfPlayers();
    /// Reactions over the opponents whose place has changed: all of them, or about one in five.
    void ShowPassEmoji(const Records& before);
    void ShowPassEmojiWithRandom(const Records& before);

    /// With the order as it was.
    Event<Records> OnRatingChanged;

    std::shared_ptr<CarStatistic> PlayerStatistics;
    /// In the order of the controller's cars until they are sorted.
    Records CarsStatistics;

private:
    /// Positive for a car that moved up; 0 for the player's, and for one that has left.
    int PlacesGained(const Records& before, size_t index) const;
};
