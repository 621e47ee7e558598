#pragma once

#include "engine/scene/Component.h"

class CarController;
class CarStatistic;
class Label;

/// The player's place, floating over the car. Its canvas turns to the camera by itself.
class PlayerRankHUD : public Component {
    COMPONENT(PlayerRankHUD, Component)

public:
    void Init();
    void SetRank();

    /// "ST", "ND", "RD" or "TH".
    static std::string SuffixOf(int rank);
    /// First place is written in green.
    static void WriteRank(Label& count, Label& suffix, int rank);
    /// Ranks the race's cars by how far along the road they are.
    static void SortCars();
    /// From 0, as of the last sort; 0 too for a car that was not in it.
    static int GetRankingIndex(Ref<CarController> car);

    /// The foremost comes first.
    inline static std::vector<std::shared_ptr<CarStatistic>> carStatistic;

    Ref<Label> RankingCountText;
    Ref<Label> RankingStringText;

private:
    Routine ListenOnceStarted();

    Ref<Object> Arrow;
};
