#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class Animator;
class CarController;
class CarStatistic;
class Label;
class RaceRatingPlayerUI;

/// The league race's live standings: a row for each car in the order of the race, the race clock on the leader's row
/// and the estimated gap on the others, which it also writes into each unfinished car's record.
class RaceRatingOfPlayersUI : public Component {
    COMPONENT(RaceRatingOfPlayersUI, Component)

public:
    using Record = std::shared_ptr<CarStatistic>;
    using Row = Ref<RaceRatingPlayerUI>;

    void SetAsEliminated(Record statistic);
    void OnClickedPlayerRatingText(Row row);
    /// By race time, shortest first; none for 0 or for a place beyond the cars.
    Row GetRaceRatingOfPlayerUi(int position) const;
    Row GetPlayerRaceRationOfPlayerUi() const;
    /// None for a car without a row.
    Row RowOfCar(const Ref<CarController>& car) const;
    void UpdateRating();

    bool IsBuilt() const { return raceStarted; }
    /// Where row `index` (from 0) stands.
    Vec2 Slot(size_t index) const { return FirstPanelPosition + float(index) * OffsetToNextPosition; }

    /// A row made by hand in the scene, copied for each car and hidden once the list is built.
    Row PlayerUIRef;
    Vec2 FirstPanelPosition;
    Vec2 OffsetToNextPosition{0, -60};
    /// Rows from this index on are hidden.
    int MaxPanels = 6;
    OrderedMap<Record, Row> PanelCarStatisticsDict;
    Row currentSelectedRaceRatingPlayerUI;
    Ref<Label> positionText;
    Ref<Label> EliminatedAnnounceText;
    Ref<Animator> EliminatedAnnounceTextAnimation;
    /// The number after the slash of the player's place.
    int carsInRace = 6;

    /// Row speed, in canvas units a second.
    static constexpr float RowSpeed = 100;
    /// A row that gains places folds away, in this many seconds, while the rows it passes slide down through its
    /// place, and unfolds in its new one once that is clear: no row ever covers another's text, and the column needs
    /// no room beside it, which the right-hand panels leave none of on a tall phone.
    static constexpr float FoldSeconds = 0.15f;
    /// A row held up for longer than this at a stretch folds away and goes on, or unfolds where it stands, so that no
    /// order of moves can hang the list.
    static constexpr float MostWait = 1.5f;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Routine Build();
    void BuildList();
    void ShowRow(const Record& record, size_t index, bool atOnce);
    void WritePosition(int position);
    void HandleOpponentEliminated(Record statistic);
    void UpdateTimer();
    void MoveRows(float seconds);
    /// A shown row that `row` would cover at `at`.
    Row Blocker(const Row& row, Vec2 at) const;
    /// On its way to another height.
    bool IsTravelling(const Row& row) const;

    struct Movement {
        Row row;
        Vec2 slot;
        float waited = 0;
    };

    bool raceStarted = false;
    /// The cars in the order the rows were last given.
    std::vector<Record> shown;
    std::vector<Movement> passing;
};
