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

namespace {

class Standings : public LeagueRaceFixture {
protected:
    void SetUp() override
    {
        Start();
        list = Scenes::Find<RaceRatingOfPlayersUI>();
        ASSERT_TRUE(list && list->IsBuilt());
    }

    RaceRatingOfPlayersUI::Row RowOf(size_t index) const
    {
        return *list->PanelCarStatisticsDict.Find(Records().at(index));
    }
    static std::vector<std::shared_ptr<CarStatistic>>& Records() { return GameController::RaceEntity->CarsStatistics; }

    Ref<RaceRatingOfPlayersUI> list;
};

TEST_F(Standings, HaveARowForEveryCarInTheRaceOrderAndThePlayersPlaceOverTheCarsRacing)
{
    ASSERT_EQ(list->PanelCarStatisticsDict.size(), 6u);
    EXPECT_EQ(list->carsInRace, 6);
    list->UpdateRating();
    for (size_t i = 0; i < Records().size(); ++i) {
        EXPECT_EQ(RowOf(i)->PositionText->Text(), std::to_string(i + 1) + ".");
        EXPECT_EQ(RowOf(i)->PlayerNameText->Text(), Records()[i]->PlayerName);
        EXPECT_EQ(RectOf(RowOf(i)->GetObject())->AnchoredPosition(), list->Slot(i));
    }
    const size_t player =
        size_t(std::ranges::find(Records(), GameController::RaceEntity->PlayerStatistics) - Records().begin());
    EXPECT_EQ(list->positionText->PlainText(), fmt::format(" POS.{}/6", player + 1));
    EXPECT_EQ(RowOf(player)->PlayerNameText->GetColor(), RaceRatingPlayerUI::SelectedColor);

    // Rows past the panel's count are hidden, though their cars still count.
    list->MaxPanels = 4;
    list->UpdateRating();
    EXPECT_TRUE(RowOf(3)->GetObject()->IsActiveSelf());
    EXPECT_FALSE(RowOf(4)->GetObject()->IsActiveSelf());
    EXPECT_FALSE(RowOf(5)->GetObject()->IsActiveSelf());
}

TEST_F(Standings, RowsPassEachOtherWithoutCoveringOneAnotherWhileShownAndJumpWhileHidden)
{
    const auto overlapping = [&] {
        for (size_t a = 0; a < Records().size(); ++a)
            for (size_t b = a + 1; b < Records().size(); ++b) {
                const Ref<RectLayout> first = RectOf(RowOf(a)->GetObject());
                const Vec2 apart =
                    glm::abs(first->AnchoredPosition() - RectOf(RowOf(b)->GetObject())->AnchoredPosition());
                if (apart.x < first->Size().x && apart.y < first->Size().y)
                    return true;
            }
        return false;
    };
    // A swap of neighbours, and a leader who falls to third past two rows that climb together.
    const std::vector<std::vector<size_t>> orders{{1, 0, 2}, {1, 2, 0}};
    for (const auto& order : orders) {
        const auto before = Records();
        for (size_t i = 0; i < order.size(); ++i)
            Records()[i] = before[order[i]];
        list->UpdateRating();
        const Ref<RectLayout> risen = RectOf(RowOf(0)->GetObject());
        bool passedOutside = false;
        float fastestClimb = 0;
        const auto settled = [&] {
            for (size_t i = 0; i < Records().size(); ++i)
                if (RectOf(RowOf(i)->GetObject())->AnchoredPosition() != list->Slot(i))
                    return false;
            return true;
        };
        // Both orders settle within the countdown, before the cars move and change the order themselves.
        for (int frame = 0; frame < 2 * 60 && !settled(); ++frame) {
            const float was = risen->AnchoredPosition().y;
            RunFrames(1);
            ASSERT_FALSE(overlapping()) << "frame " << frame << " of " << order[2];
            const Vec2 at = risen->AnchoredPosition();
            fastestClimb = std::max(fastestClimb, at.y - was);
            if (at.y < list->Slot(0).y && at.y > list->Slot(1).y)
                passedOutside = passedOutside || at.x == list->Slot(0).x + list->passingLane.x;
        }
        EXPECT_TRUE(passedOutside) << "the climbing row passes in the lane beside the column";
        EXPECT_NEAR(fastestClimb, RaceRatingOfPlayersUI::RowSpeed * FrameSeconds, 0.01f) << "100 units a second";
        for (size_t i = 0; i < Records().size(); ++i)
            EXPECT_EQ(RectOf(RowOf(i)->GetObject())->AnchoredPosition(), list->Slot(i)) << i;
    }

    list->SetActive(false);
    std::swap(Records()[0], Records()[1]);
    list->UpdateRating();
    EXPECT_EQ(RectOf(RowOf(0)->GetObject())->AnchoredPosition(), list->Slot(0));
    EXPECT_EQ(RectOf(RowOf(1)->GetObject())->AnchoredPosition(), list->Slot(1));
}

TEST_F(Standings, ATappedRivalIsLitUntilTheOrderNextChanges)
{
    RunUntilGo();
    const auto player = list->GetPlayerRaceRationOfPlayerUi();
    const auto rival = RowOf(Records().front() == GameController::RaceEntity->PlayerStatistics ? 1 : 0);
    rival->OnPressedRow();
    EXPECT_EQ(rival->PlayerNameText->GetColor(), RaceRatingPlayerUI::SelectedColor);
    EXPECT_EQ(player->PlayerNameText->GetColor(), player->PlayerNameText->Text() == PlayerProfile::RealName()
                                                      ? RaceRatingPlayerUI::PlayerColor
                                                      : RaceRatingPlayerUI::NormalColor);
    Game().RatingOfPlayersChanged.SafeInvoke();
    EXPECT_EQ(player->PlayerNameText->GetColor(), RaceRatingPlayerUI::SelectedColor);
    EXPECT_EQ(rival->PlayerNameText->GetColor(), RaceRatingPlayerUI::NormalColor);
}

TEST_F(Standings, BehindTheLeaderEachRowShowsItsGapAndOnceTheLeaderIsInThePlayersClockLessTheLeadersTime)
{
    RunUntilGo();
    RunSeconds(8);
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
    const int hundredths = int(gap * 100);
    const std::string expected = fmt::format("+{:02}:{:02}", hundredths / 100 % 60, hundredths % 100);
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
    const auto out = Records().back() == GameController::RaceEntity->PlayerStatistics ? Records()[4] : Records()[5];
    const auto row = *list->PanelCarStatisticsDict.Find(out);
    list->SetAsEliminated(out);
    GameController::OpponentCarEliminated.SafeInvoke(out);
    list->UpdateRating();
    EXPECT_TRUE(list->positionText->PlainText().ends_with("/5"));
    EXPECT_EQ(list->EliminatedAnnounceText->Text(), out->PlayerName + " IS OUT!");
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
    for (const auto& [name, shown] : std::vector<std::pair<std::string, std::string>>{
             {"Kaito the Storm", "Kaito"}, {"Iron-Fist Rae", "Iron-Fist"}, {"Rex_7 Prime", "Rex_7"}, {" Nobody", ""}}) {
        row->UpdateData(name, 1, "");
        EXPECT_EQ(row->PlayerNameText->Text(), shown) << name;
    }
}

} // namespace
