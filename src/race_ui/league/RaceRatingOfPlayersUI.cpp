/*
 * Builds one row for each car record and keeps the rows in race order. Build waits until the race
 * is set up, BuildList then copies the template row for each record, and from there
 * RatingOfPlayersChanged leads to UpdateRating. ShowRow either places a row at once or queues it
 * in `passing`, which MoveRows works through frame by frame. Separately, UpdateTimer sorts the
 * cars by progress every frame and writes the clock and the gaps. PanelCarStatisticsDict ties
 * records to rows for all of these, so nothing can be shown before it is filled.
 */
#include "race_ui/league/RaceRatingOfPlayersUI.h"

#include "core/localization/LocalizationController.h"
#include "engine/scene/Template.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "online/analytics/AnalyticController.h"
#include "online/names/SwearWordCensorer.h"
#include "race/entity/CarStatistic.h"
#include "race/entity/PositioningCar.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/road/WaypointCircuit.h"
#include "race/setup/RaceSettings.h"
#include "race_ui/league/RaceRatingPlayerUI.h"
#include "vehicles/physics/CarController.h"

#include <cmath>

REFLECT(RaceRatingOfPlayersUI, FIELDS(PlayerUIRef, positionText, EliminatedAnnounceText),
        OPTIONAL(FirstPanelPosition, OffsetToNextPosition, MaxPanels, EliminatedAnnounceTextAnimation, carsInRace))

namespace {

constexpr char PositionFormat[] = "<size=25> POS.</size><color=#E8B601><size=55>{0}</size></color><size=40>/{1}</size>";

const std::vector<RaceRatingOfPlayersUI::Record>& Records()
{
    // A lasting empty list lets the function return a reference even before there is a race
    // entity; callers then see no cars.
    static const std::vector<RaceRatingOfPlayersUI::Record> none;
    return GameController::RaceEntity ? GameController::RaceEntity->CarsStatistics : none;
}

bool IsPlayer(const RaceRatingOfPlayersUI::Record& record)
{
    // The first test keeps a record without a car from matching while there is no player car
    // either.
    return record->Car && record->Car == GameController::PlayerCar();
}

/// "mm:ss", the minutes of the hour; empty for a time that is not one.
std::string Clock(float seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        return {};
    // 3725 seconds are 62 minutes and 5 seconds, and 62 % 60 leaves "02:05".
    const int whole = int(seconds);
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

/// "+ss:ff": seconds and hundredths, without the whole minutes.
std::string Gap(float seconds)
{
    // Beyond roughly 21 million seconds the hundredths would not fit an int. The empty result
    // makes UpdateTimer leave the row's text as it was.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > float(INT32_MAX) / 100)
        return {};
    // 75.25 seconds become 7525 hundredths and print as "+15:25", the whole minute dropped.
    const int hundredths = int(seconds * 100);
    return fmt::format("+{:02}:{:02}", hundredths / 100 % 60, hundredths % 100);
}

} // namespace

void RaceRatingOfPlayersUI::OnStart()
{
    StartRoutine(Build());
}

void RaceRatingOfPlayersUI::OnEnable()
{
    GameController::OpponentCarEliminated.Add(this, &RaceRatingOfPlayersUI::HandleOpponentEliminated);
}

void RaceRatingOfPlayersUI::OnDisable()
{
    GameController::OpponentCarEliminated.Remove(this, &RaceRatingOfPlayersUI::HandleOpponentEliminated);
}

Routine RaceRatingOfPlayersUI::Build()
{
    // The controller itself may not exist yet, so it is looked up again at each check. The records
    // are read only after both flags are set.
    co_await Until([] {
        const Ref<GameController> game = GameController::Instance();
        return game && game->spawnCompleted && game->IsInitRaceEntity;
    });
    // A lone car has no standings, so the whole panel goes away before it subscribes or builds
    // anything.
    if (Records().size() <= 1) {
        SetActive(false);
        co_return;
    }
    // The template is hidden before it is copied; BuildList activates each copy by itself.
    PlayerUIRef->SetActive(false);
    GameController::Instance()->RatingOfPlayersChanged.Add(this, &RaceRatingOfPlayersUI::UpdateRating);
    carsInRace = int(Records().size());
    BuildList();
}

void RaceRatingOfPlayersUI::BuildList()
{
    std::vector<Record> order = Records();
    // Nearest to the route's second point first. A route with no points of its own, as the straight road is, runs
    // along z, so there the car furthest up the grid is nearest: without this every car would tie and the list would
    // open in the order the cars were made, the player's first, and reshuffle as they set off.
    const auto distanceToStart = [](const Record& record) {
        const auto& points = record->PositioningCar->Circuit()->Waypoints();
        const Vec3 at = record->Car->Position();
        // The progress is negated because the sort is ascending: cars at 20 and 10 give -20 and
        // -10, so the one at 20 comes first.
        return points.size() > 1 ? glm::distance(at, points[1]->Position())
                                 : -WaypointCircuit::GetRoutePointProgressDistance(at);
    };
    std::ranges::stable_sort(order, {}, distanceToStart);

    for (const Record& record : order) {
        // A record listed twice still gets a single row.
        if (PanelCarStatisticsDict.Contains(record))
            continue;
        const Row row = Instantiate(PlayerUIRef, PlayerUIRef->GetObject()->Parent());
        // Must come before ShowRow, whose UpdateData shortens the name only if the row is already
        // marked as a boss's.
        if (record->isBossCar)
            row->SetBossIcon();
        row->SetActive(true);
        row->SetActiveCarTime();
        PanelCarStatisticsDict[record] = row;
        // In the tutorial the handler stays unset, and taps on a row then do nothing.
        if (!RaceSettings::IsTutorial())
            row->OnPlayerRatingClicked = [this](Row tapped) { OnClickedPlayerRatingText(tapped); };
    }
    // Lets OnFrame start the timer and makes IsBuilt true. `shown` is filled before this call
    // returns, so the first timer update already finds the cars.
    raceStarted = true;
    for (size_t i = 0; i < order.size(); ++i)
        ShowRow(order[i], i, true);
    shown = std::move(order);
}

// Gives a row its text, visibility and slot. With `atOnce` it jumps there, otherwise MoveRows
// takes it there over the next frames. A record without a row is passed over.
void RaceRatingOfPlayersUI::ShowRow(const Record& record, size_t index, bool atOnce)
{
    const Row* found = PanelCarStatisticsDict.Find(record);
    if (!found || !*found)
        return;
    const Row row = *found;
    const int position = int(index) + 1;
    // Runs at every change of places, so the highlight returns to the player's row even after
    // another one was tapped.
    if (IsPlayer(record)) {
        OnClickedPlayerRatingText(row);
        WritePosition(position);
    }
    row->UpdateData(record->PlayerName, position, "");
    // With MaxPanels at 6, places 1 to 6 show and place 7 is hidden.
    row->SetActive(int(index) < MaxPanels);
    if (atOnce) {
        RectOf(row->GetObject())->SetAnchoredPosition(Slot(index));
        // The row may have been left half folded by a move that was cut short.
        row->GetObject()->SetLocalScale(1);
    } else {
        // Rows already in place are queued too: one caught half folded by the last change still
        // has to unfold, and MoveRows drops the rest in its next pass.
        passing.push_back({row, Slot(index)});
    }
}

void RaceRatingOfPlayersUI::WritePosition(int position)
{
    positionText->SetText(fmt::format(PositionFormat, position, carsInRace));
}

void RaceRatingOfPlayersUI::UpdateRating()
{
    // The old targets no longer hold. Rows keep their present height and fold and go on from there
    // to the new slots.
    passing.clear();
    // While the panel is hidden there is nobody to see the moves, so the rows are placed directly.
    const bool seen = GetObject()->IsActiveInHierarchy();
    const std::vector<Record>& records = Records();
    for (size_t i = 0; i < records.size(); ++i)
        ShowRow(records[i], i, !seen);
    shown = records;
}

// A row that climbs folds away first and unfolds at its slot; the others slide down at `RowSpeed`. Each step is
// taken only when it leaves the row clear of every other row that shows, so rows wait for one another. A row that
// falls past one that stays where it is, or that has waited too long, folds away too. A row's height is what is
// moved; its side is not corrected.
void RaceRatingOfPlayersUI::MoveRows(float seconds)
{
    const auto toward = [](float from, float to, float most) {
        // The last step lands on `to` itself and not just near it, which the exact comparison that
        // ends a movement relies on.
        return std::abs(to - from) <= most ? to : from + std::copysign(most, to - from);
    };
    // Rows that no longer exist have to go first, since everything below uses the row's object.
    std::erase_if(passing, [](const Movement& movement) { return !movement.row; });
    // The share of a full fold for this frame: 0.03 seconds of 0.15 is a fifth.
    const float folding = seconds / FoldSeconds;
    for (Movement& movement : passing) {
        const Ref<Object> object = movement.row->GetObject();
        const Ref<RectLayout> rect = RectOf(object);
        const Vec2 at = rect->AnchoredPosition();
        const float fold = object->LocalScale().y;
        const bool level = Math::Approximately(at.y, movement.slot.y);
        const Vec2 along{at.x, toward(at.y, movement.slot.y, RowSpeed * seconds)};
        const auto foldAway = [&] { object->SetLocalScale({1, std::max(0.0f, fold - folding), 1}); };
        // Fully folded, the row can't be seen and travels without looking for blockers. Two slots
        // of 60 units take 120 / 100 = 1.2 seconds.
        if (!level && fold <= 0) {
            rect->SetAnchoredPosition(along);
            continue;
        }
        // Slots go down the screen with falling y, so a target with a greater y means places
        // gained.
        const bool climbing = at.y < movement.slot.y && !level;
        // The second case completes a fold once begun: a row that is partly folded and not at its
        // slot folds fully before it moves.
        if (climbing || (!level && fold < 1)) {
            foldAway();
            continue;
        }
        // A row at its slot is tested where it stands, to unfold; a falling one is tested where
        // this frame's step would take it.
        const Row blocker = Blocker(movement.row, level ? at : along);
        if (!blocker) {
            // Only an unbroken hold-up counts towards MostWait.
            movement.waited = 0;
            if (level)
                object->SetLocalScale({1, std::min(1.0f, fold + folding), 1});
            else
                rect->SetAnchoredPosition(along);
            continue;
        }
        if (level) {
            // Only a row still travelling can cover a slot, and it moves on; the wait is a safeguard.
            movement.waited += seconds;
            if (movement.waited >= MostWait)
                object->SetLocalScale({1, std::min(1.0f, fold + folding), 1});
            continue;
        }
        // Waiting helps only if the blocker is going to move away. Once folding begins, the branch
        // above carries it on in the next frames.
        if (!IsTravelling(blocker) || movement.waited >= MostWait)
            foldAway();
        else
            movement.waited += seconds;
    }
    // A movement is over only with both the height reached and the row fully unfolded.
    std::erase_if(passing, [](const Movement& movement) {
        const Ref<Object> object = movement.row->GetObject();
        return RectOf(object)->AnchoredPosition().y == movement.slot.y && object->LocalScale().y == 1;
    });
}

RaceRatingOfPlayersUI::Row RaceRatingOfPlayersUI::Blocker(const Row& row, Vec2 at) const
{
    const Vec2 size = RectOf(row->GetObject())->Size();
    for (const auto& [record, other] : PanelCarStatisticsDict) {
        const Ref<Object> object = other ? other->GetObject() : nullptr;
        // Hidden and fully folded rows cover nothing, so others may pass through them.
        if (!object || other == row || !object->IsActiveSelf() || object->LocalScale().y <= 0)
            continue;
        const Vec2 apart = glm::abs(RectOf(object)->AnchoredPosition() - at);
        // Both tests are strict, so rows that just touch are clear: with a height of 60, rows
        // exactly 60 apart don't block each other.
        if (apart.x < size.x && apart.y < size.y)
            return other;
    }
    return nullptr;
}

bool RaceRatingOfPlayersUI::IsTravelling(const Row& row) const
{
    // A row that is at its slot but still unfolding doesn't count, because it won't leave.
    return std::ranges::any_of(passing, [&](const Movement& movement) {
        return movement.row == row &&
               !Math::Approximately(RectOf(row->GetObject())->AnchoredPosition().y, movement.slot.y);
    });
}

void RaceRatingOfPlayersUI::OnFrame()
{
    if (!passing.empty())
        MoveRows(Time::Delta());
    if (raceStarted)
        UpdateTimer();
}

void RaceRatingOfPlayersUI::UpdateTimer()
{
    // Cars level on progress, as the whole grid is until it is released, keep the order of the rows, so that the top
    // row is always the one with the clock.
    std::vector<Record> order = shown;
    // `shown` may still hold a car that has left the records since the rows were last ordered.
    std::erase_if(order, [](const Record& record) { return std::ranges::find(Records(), record) == Records().end(); });
    if (order.empty())
        return;
    std::ranges::stable_sort(order, std::greater{},
                             [](const Record& record) { return record->PositioningCar->GetSafeResetDistance(); });
    const Record& leader = order.front();
    // A car left in `order` was found in the records, which are empty without a race entity, so
    // the entity exists here.
    const auto player = GameController::RaceEntity->PlayerStatistics;
    const float playerClock = player ? player->TotalRaceTime : 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const Record& record = order[i];
        const Row* row = PanelCarStatisticsDict.Find(record);
        // A finished car keeps the last text and estimate it was given.
        if (record->IsFinished() || !row || !*row)
            continue;
        std::string text;
        if (i == 0) {
            record->estimatedExtraFinishTime = 0;
            text = Clock(playerClock);
        } else if (leader->IsFinished()) {
            record->estimatedExtraFinishTime = 0;
            // Behind a finished leader the gap is real time: a player clock of 65.5 against a
            // finish at 62.25 gives 3.25, shown as "+03:25".
            text = Gap(playerClock - leader->TotalRaceTime);
        } else {
            // While the leader still drives, the gap is estimated from progress at a fixed 100
            // units a second: 250 units behind is 2.5, shown as "+02:50".
            const float gap =
                (leader->PositioningCar->GetSafeResetDistance() - record->PositioningCar->GetSafeResetDistance()) / 100;
            record->estimatedExtraFinishTime = gap;
            text = Gap(gap);
        }
        if (!text.empty())
            (*row)->carNameText->SetText(text);
    }
}

void RaceRatingOfPlayersUI::OnClickedPlayerRatingText(Row row)
{
    const Record* car = nullptr;
    for (const auto& [record, candidate] : PanelCarStatisticsDict)
        if (candidate == row)
            car = &record;
    // The old selection is cleared before the new one is coloured; the other way round, a tap on
    // the selected row would leave it unselected.
    if (currentSelectedRaceRatingPlayerUI)
        currentSelectedRaceRatingPlayerUI->SetTextColorAsNormal();
    currentSelectedRaceRatingPlayerUI = row;
    row->SetSelectedColor();
    if (car)
        AnalyticController::Instance()->RaceGuiEvent("ChangeCamera");
}

RaceRatingOfPlayersUI::Row RaceRatingOfPlayersUI::GetRaceRatingOfPlayerUi(int position) const
{
    if (position == 0)
        return nullptr;
    // A copy is sorted, since the records' own order is the order of the race that the rows
    // follow.
    std::vector<Record> order = Records();
    if (position < 0 || size_t(position) > order.size()) {
        Log::Info("Enter Less equal poll position");
        return nullptr;
    }
    std::ranges::stable_sort(order, {}, &CarStatistic::TotalRaceTime);
    const Row* row = PanelCarStatisticsDict.Find(order[size_t(position) - 1]);
    return row ? *row : nullptr;
}

RaceRatingOfPlayersUI::Row RaceRatingOfPlayersUI::GetPlayerRaceRationOfPlayerUi() const
{
    return RowOfCar(GameController::PlayerCar());
}

RaceRatingOfPlayersUI::Row RaceRatingOfPlayersUI::RowOfCar(const Ref<CarController>& car) const
{
    // A null car finds no row, not even that of a record which has no car.
    for (const auto& [record, row] : PanelCarStatisticsDict)
        if (car && record->Car == car)
            return row;
    return nullptr;
}

void RaceRatingOfPlayersUI::SetAsEliminated(Record statistic)
{
    if (const Row* row = PanelCarStatisticsDict.Find(statistic); row && *row)
        (*row)->SetAsEliminated();
}

void RaceRatingOfPlayersUI::HandleOpponentEliminated(Record statistic)
{
    LocalizationController::GetTranslateText("RegimeScene", "OpponentEliminatedText", [&](const std::string& text) {
        EliminatedAnnounceText->SetText(fmt::format("{} {}", SwearWordCensorer::Censor(statistic->PlayerName), text));
    });
    if (EliminatedAnnounceTextAnimation)
        EliminatedAnnounceTextAnimation->Play("Announce");
    // The label itself is not rewritten here; the new total appears when WritePosition next runs
    // for the player's row.
    --carsInRace;
}
