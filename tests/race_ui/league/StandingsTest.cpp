/*
 * Checks the standings list of a league race against the race that feeds it. The order of the
 * shared vector GameController::RaceEntity->CarsStatistics decides the rows' slots, and
 * UpdateRating sends the rows there: at once while the list is hidden, by sliding and folding over
 * several frames while it is shown. Tests either reorder that vector themselves and call
 * UpdateRating, or run the race and read what the rows show. RowOf goes from a place in the vector
 * to its row, and ShownOrder goes the other way, from heights on screen back to cars.
 */
#include "core/profile/PlayerProfile.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "race/entity/CarStatistic.h"
#include "race/entity/PositioningCar.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race_ui/league/LeagueRaceFixture.h"
#include "race_ui/league/RaceRatingOfPlayersUI.h"
#include "race_ui/league/RaceRatingPlayerUI.h"
#include "vehicles/physics/CarController.h"

namespace {

// The list is looked up only after Start has set the race up, and the fatal assertion in SetUp
// keeps a test body from running with a list that is missing or not built yet.
class Standings : public LeagueRaceFixture {
protected:
    void SetUp() override
    {
        Start();
        list = Scenes::Find<RaceRatingOfPlayersUI>();
        ASSERT_TRUE(list && list->IsBuilt());
    }

    // The index is a place in the race's records, not a height on screen, so the row it gives
    // changes when the records are reordered. An index past the end throws from at().
    RaceRatingOfPlayersUI::Row RowOf(size_t index) const
    {
        return *list->PanelCarStatisticsDict.Find(Records().at(index));
    }
    // Returned by reference: assigning to it or swapping its elements reorders the race's own
    // standings, so take a copy where the old order is still needed.
    static std::vector<std::shared_ptr<CarStatistic>>& Records() { return GameController::RaceEntity->CarsStatistics; }

    /// The cars from the top row down.
    std::vector<std::shared_ptr<CarStatistic>> ShownOrder() const
    {
        std::vector<std::shared_ptr<CarStatistic>> order;
        for (const auto& [record, row] : list->PanelCarStatisticsDict)
            order.push_back(record);
        // Anchored y grows upwards, so sorting from the greatest down puts the top row first: rows
        // at -40 and -10 come out as -10, -40. Rows at equal heights keep the dictionary's order.
        std::ranges::stable_sort(order, std::greater{}, [&](const auto& record) {
            return RectOf((*list->PanelCarStatisticsDict.Find(record))->GetObject())->AnchoredPosition().y;
        });
        return order;
    }
    /// Puts the race's records in the order that the rows show, as the race does once the cars are released.
    void TakeTheRowsOrder() const { Records() = ShownOrder(); }

    Ref<RaceRatingOfPlayersUI> list;
};

TEST_F(Standings, HaveARowForEveryCarInTheRaceOrderAndThePlayersPlaceOverTheCarsRacing)
{
    ASSERT_EQ(list->PanelCarStatisticsDict.size(), 6u);
    EXPECT_EQ(list->carsInRace, 6);
    TakeTheRowsOrder();
    // The records already match the rows here, so no row has to travel and the positions can be
    // compared with the slots without running any frames.
    list->UpdateRating();
    for (size_t i = 0; i < Records().size(); ++i) {
        EXPECT_EQ(RowOf(i)->PositionText->Text(), std::to_string(i + 1) + ".");
        EXPECT_EQ(RowOf(i)->PlayerNameText->Text(), Records()[i]->PlayerName);
        EXPECT_EQ(RectOf(RowOf(i)->GetObject())->AnchoredPosition(), list->Slot(i));
    }
    // A zero-based place, hence the + 1 in the text: a player at index 2 reads " POS.3/6".
    const size_t player =
        size_t(std::ranges::find(Records(), GameController::RaceEntity->PlayerStatistics) - Records().begin());
    EXPECT_EQ(list->positionText->PlainText(), fmt::format(" POS.{}/6", player + 1));
    EXPECT_EQ(RowOf(player)->PlayerNameText->GetColor(), RaceRatingPlayerUI::SelectedColor);

    // Rows past the panel's count are hidden, though their cars still count.
    list->MaxPanels = 4;
    // With four panels the indexes 0 to 3 stay visible, so row 3 is the last one shown and row 4
    // the first one hidden.
    list->UpdateRating();
    EXPECT_TRUE(RowOf(3)->GetObject()->IsActiveSelf());
    EXPECT_FALSE(RowOf(4)->GetObject()->IsActiveSelf());
    EXPECT_FALSE(RowOf(5)->GetObject()->IsActiveSelf());
}

TEST_F(Standings, OpenInTheOrderOfTheGridWithTheClockOnTheTopRowAndKeepItAsTheCarsSetOff)
{
    // The player starts third, beside the second: the list must not open with the player's row, which was made
    // first, on top, and then reshuffle at the start while the top row shows a gap and the leader's the clock.
    const auto rowOf = [&](const auto& record) { return *list->PanelCarStatisticsDict.Find(record); };
    // A leading plus sign tells a gap from the clock. The comparison with i > 0 checks both sides
    // at once: the top row must not have the sign and the rows below must have it.
    const auto expectClockOnTopAndGapsBelow = [&](const char* when) {
        const auto order = ShownOrder();
        for (size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(rowOf(order[i])->carNameText->Text().starts_with('+'), i > 0)
                << when << ": row " << i + 1 << " shows " << rowOf(order[i])->carNameText->Text();
    };

    RunFrames(1);
    const auto grid = ShownOrder();
    expectClockOnTopAndGapsBelow("on the grid");
    // Cars side by side on the grid stand level to within the settling of their springs.
    constexpr float Level = 0.5f;
    // Walks down the list and compares neighbours along z, where the greater value is further
    // ahead. With the leader at z 10, the next car may stand at up to 10.5 and still count as
    // level.
    for (size_t i = 0; i < grid.size(); ++i) {
        EXPECT_EQ(rowOf(grid[i])->PositionText->Text(), std::to_string(i + 1) + ".");
        if (i > 0)
            EXPECT_LE(grid[i]->Car->Position().z, grid[i - 1]->Car->Position().z + Level) << "front of the grid first";
    }
    const size_t player = size_t(std::ranges::find(grid, GameController::RaceEntity->PlayerStatistics) - grid.begin());
    // The player and the car beside it are level within that tolerance, so either may be listed
    // ahead: index 1 or 2 is accepted, and the label is checked against whichever it was.
    EXPECT_TRUE(player == 1 || player == 2) << player;
    EXPECT_EQ(list->positionText->PlainText(), fmt::format(" POS.{}/6", player + 1));

    // Released, the cars stand where the list already has them: the front row stays on top.
    RunUntilGo();
    RunFrames(2);
    // Only the front row is compared, which leaves the places behind it free to change in these
    // first frames.
    EXPECT_EQ(ShownOrder().front(), grid.front());
    expectClockOnTopAndGapsBelow("just after the start");
}

TEST_F(Standings, RowsChangePlacesWithoutCoveringOneAnotherWhileShownAndJumpWhileHidden)
{
    // What shows of a row: a fold closes it towards its top edge.
    const auto shown = [&](size_t index) {
        const Ref<Object> row = RowOf(index)->GetObject();
        const Vec2 at = RectOf(row)->AnchoredPosition();
        // The anchored position is the row's top left corner, and the vertical scale shrinks the
        // height from below. A row 30 high at y -40 with scale 0.5 covers -55 to -40.
        const Vec2 size = RectOf(row)->Size() * Vec2{1, row->LocalScale().y};
        return Rect{{at.x, at.y - size.y}, {at.x + size.x, at.y}};
    };
    const auto overlapping = [&] {
        for (size_t a = 0; a < Records().size(); ++a)
            for (size_t b = a + 1; b < Records().size(); ++b) {
                const Rect first = shown(a);
                const Rect second = shown(b);
                // A row folded to scale 0 has no height and can cover nothing, so it is left out
                // wherever it stands.
                const bool empty = first.max.y <= first.min.y || second.max.y <= second.min.y;
                // The comparisons are strict, so rows that merely touch do not overlap: one from
                // -30 to 0 and one from -60 to -30 pass.
                if (!empty && first.min.x < second.max.x && second.min.x < first.max.x && first.min.y < second.max.y &&
                    second.min.y < first.max.y)
                    return true;
            }
        return false;
    };
    // Compares exactly, without a tolerance: a row has to land on its slot and unfold to full
    // height, not just come near.
    const auto settled = [&] {
        for (size_t i = 0; i < Records().size(); ++i)
            if (RectOf(RowOf(i)->GetObject())->AnchoredPosition() != list->Slot(i) ||
                RowOf(i)->GetObject()->LocalScale().y != 1)
                return false;
        return true;
    };
    // A swap of neighbours, a leader who falls to third past two rows that climb together, and a leader who falls to
    // third past one that keeps its place while the third climbs past both. The race's own reordering is held off,
    // so that the rows follow these orders alone.
    TakeTheRowsOrder();
    Game().FixedUpdateAction.RemoveAll(GameController::RaceEntity.get());
    const std::vector<std::vector<size_t>> orders{{1, 0, 2}, {1, 2, 0}, {2, 1, 0}};
    for (const auto& order : orders) {
        // A copy, because the records are overwritten in place below and reading from them
        // meanwhile would lose one car and duplicate another. Entry i of an order names the old
        // place that moves to place i, so {1, 2, 0} lifts the second and third and drops the
        // leader to third. Places from the fourth down stay as they are.
        const auto before = Records();
        for (size_t i = 0; i < order.size(); ++i)
            Records()[i] = before[order[i]];
        list->UpdateRating();
        // Looked up after the reordering, so place 0 is now the new leader, while before[0] is the
        // old one, which falls in all three orders.
        const Ref<Object> risen = RowOf(0)->GetObject();
        const Ref<RectLayout> fallen = RectOf(*list->PanelCarStatisticsDict.Find(before[0]));
        bool foldedAsItWasPassed = false;
        float fastestFall = 0;
        // Ends as soon as the rows have settled. The limit of 180 frames only stops a list that
        // never settles, which the check after the loop then reports.
        for (int frame = 0; frame < 3 * 60 && !settled(); ++frame) {
            const float was = fallen->AnchoredPosition().y;
            RunFrames(1);
            ASSERT_FALSE(overlapping()) << "frame " << frame << " of " << order[2];
            // Falling lowers y, so the old value less the new one is positive. The greatest step
            // is kept because a step that ends on the slot may be shorter than a full one.
            fastestFall = std::max(fastestFall, was - fallen->AnchoredPosition().y);
            const float middle = (list->Slot(0).y + list->Slot(1).y) / 2;
            // Stays true once seen. It needs both at the same frame: the new leader's row folded
            // to nothing and the falling row within 5 units of halfway between the top two slots.
            foldedAsItWasPassed = foldedAsItWasPassed ||
                                  (risen->LocalScale().y == 0 && std::abs(fallen->AnchoredPosition().y - middle) < 5);
        }
        EXPECT_TRUE(foldedAsItWasPassed) << "the climbing row is folded away while the other passes its place";
        EXPECT_NEAR(fastestFall, RaceRatingOfPlayersUI::RowSpeed * FrameSeconds, 0.01f) << "100 units a second";
        EXPECT_TRUE(settled());
    }

    list->SetActive(false);
    std::swap(Records()[0], Records()[1]);
    // No frame runs between this call and the checks, so the rows must reach their slots within
    // the call itself.
    list->UpdateRating();
    EXPECT_EQ(RectOf(RowOf(0)->GetObject())->AnchoredPosition(), list->Slot(0));
    EXPECT_EQ(RectOf(RowOf(1)->GetObject())->AnchoredPosition(), list->Slot(1));
}

TEST_F(Standings, ATappedRivalIsLitUntilTheOrderNextChanges)
{
    RunUntilGo();
    const auto player = list->GetPlayerRaceRationOfPlayerUi();
    // Takes the top row, or the second when the player leads, so that the tapped row is never the
    // player's own.
    const auto rival = RowOf(Records().front() == GameController::RaceEntity->PlayerStatistics ? 1 : 0);
    rival->OnPressedRow();
    EXPECT_EQ(rival->PlayerNameText->GetColor(), RaceRatingPlayerUI::SelectedColor);
    // The tap takes the highlight from the player's row, which falls back to a colour that depends
    // on whether the name it shows is the profile's real name.
    EXPECT_EQ(player->PlayerNameText->GetColor(), player->PlayerNameText->Text() == PlayerProfile::RealName()
                                                      ? RaceRatingPlayerUI::PlayerColor
                                                      : RaceRatingPlayerUI::NormalColor);
    // Raises the event by hand, with the records left alone: the event itself is what returns the
    // highlight to the player.
    Game().RatingOfPlayersChanged.SafeInvoke();
    EXPECT_EQ(player->PlayerNameText->GetColor(), RaceRatingPlayerUI::SelectedColor);
    EXPECT_EQ(rival->PlayerNameText->GetColor(), RaceRatingPlayerUI::NormalColor);
}

TEST_F(Standings, BehindTheLeaderEachRowShowsItsGapAndOnceTheLeaderIsInThePlayersClockLessTheLeadersTime)
{
    RunUntilGo();
    RunSeconds(8);
    // A copy, so that sorting by distance covered leaves the race's own order untouched. The car
    // furthest ahead has no gap to show and is skipped below.
    auto byProgress = Records();
    std::ranges::stable_sort(byProgress, std::greater{},
                             [](const auto& record) { return record->PositioningCar->GetSafeResetDistance(); });
    for (const auto& record : byProgress)
        if (record != byProgress.front())
            EXPECT_GT(record->estimatedExtraFinishTime, 0) << record->PlayerName;

    // The laps are short: the leader is soon in, and far ahead of the last.
    ASSERT_TRUE(RunUntil([] { return std::ranges::any_of(Records(), &CarStatistic::IsFinished); }, 60));
    RunFrames(1);
    const auto leader = *std::ranges::find_if(Records(), &CarStatistic::IsFinished);
    const float gap = GameController::RaceEntity->PlayerStatistics->TotalRaceTime - leader->TotalRaceTime;
    // The conversion cuts off the rest, and whole minutes are dropped: a gap of 3.456 gives 345
    // and "+03:45", and 75.25 gives 7525 and "+15:25".
    const int hundredths = int(gap * 100);
    const std::string expected = fmt::format("+{:02}:{:02}", hundredths / 100 % 60, hundredths % 100);
    // Every car still racing shows this same text, whatever its own place, and its estimated gap
    // is back to 0.
    for (const auto& record : Records())
        if (!record->IsFinished()) {
            EXPECT_EQ((*list->PanelCarStatisticsDict.Find(record))->carNameText->Text(), expected)
                << record->PlayerName;
            EXPECT_EQ(record->estimatedExtraFinishTime, 0);
        }
}

TEST_F(Standings, AnEliminatedRivalIsStruckOutAnnouncedAndNoLongerCounted)
{
    RunUntilGo();
    // The last car goes out, or the one before it when the player is last, so the player is never
    // the one eliminated.
    const auto out = Records().back() == GameController::RaceEntity->PlayerStatistics ? Records()[4] : Records()[5];
    const auto row = *list->PanelCarStatisticsDict.Find(out);
    list->SetAsEliminated(out);
    GameController::OpponentCarEliminated.SafeInvoke(out);
    list->UpdateRating();
    EXPECT_TRUE(list->positionText->PlainText().ends_with("/5"));
    EXPECT_EQ(list->EliminatedAnnounceText->Text(), out->PlayerName + " IS OUT!");
    // The strike-through and the hidden gap text are checked only after this time has run, unlike
    // the count and the announcement, which must be right at once.
    RunSeconds(1.2f);
    EXPECT_TRUE(row->PlayerNameText->strikeThrough);
    EXPECT_FALSE(row->carNameText->GetObject()->IsActiveSelf());
    row->OnPressedRow();
    EXPECT_NE(row->PlayerNameText->GetColor(), RaceRatingPlayerUI::SelectedColor);
}

TEST(StandingsRow, ABossShowsTheFirstWordOfItsName)
{
    const auto row = Instantiate<RaceRatingPlayerUI>("RaceUI/League/StandingsRow");
    row->SetBossIcon();
    // The name is cut at the first space and nowhere else: hyphens, underscores and digits stay in
    // the word, and a name that begins with a space leaves nothing.
    for (const auto& [name, shown] : std::vector<std::pair<std::string, std::string>>{
             {"Kaito the Storm", "Kaito"}, {"Iron-Fist Rae", "Iron-Fist"}, {"Rex_7 Prime", "Rex_7"}, {" Nobody", ""}}) {
        row->UpdateData(name, 1, "");
        EXPECT_EQ(row->PlayerNameText->Text(), shown) << name;
    }
}

} // namespace
