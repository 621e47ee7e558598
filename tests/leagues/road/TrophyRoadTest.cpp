/*
 * Runs the trophy road inside the loaded menu: its slider, the claim buttons on its points, its
 * scrolling and the popup that plays a gain step by step. The fixture stores a profile, loads the
 * menu and keeps the road, and Open shows the road again for a given standing. Without a step the
 * road behaves as at home; with one it plays the way from one point to the next after a race. The
 * VIP flag, the message queue and the event handlers are static, so tests that change the flag or
 * set a handler put them back.
 */
#include "leagues/road/ProgressPopup.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "leagues/ProgressRibbon.h"
#include "leagues/RegimeProfile.h"
#include "leagues/road/ProgressSeperator.h"
#include "leagues/road/RegimeTrophyUpdateMessagePopup.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ShopMessages.h"
#include "rewards/gifts/CollectableGiftMessagePopup.h"
#include "shop/VipSubscriptionController.h"
#include "support/GameScreen.h"
#include "support/Harness.h"

using testing::Test;

namespace {

class TrophyRoad : public Test, protected GameScreen {
protected:
    void SetUp() override
    {
        // The profile is stored before the scene loads, so the menu starts for a returning player
        // with three races and one car, whose rating and welcome are already dealt with.
        Store({{"IsFirstOpenGame", "No"},
               {"isFramteRateMessageShow", 1},
               {"RACECOUNT", 3},
               {"s_14carId", "s_14"},
               {"s_14carCollected", 1},
               {"s_14Level", 1},
               {"AndroidAppRated", 1},
               {"instantWelcomeGived", 1}});
        Scenes::LoadNow("MenuScene");
        RunFrames(3);
        menu = MenuController::Instance();
        road = menu->progressPopup;
    }

    // The trophies and the step are set around switching the road off, so that the showing which
    // follows finds both in place. Leaving the step out also clears one set by an earlier call,
    // which returns the road to its behaviour at home.
    void Open(int trophies, std::optional<RegimeProgressData> step = {})
    {
        Preferences::SetInt("streetRegime_1_regime_trophy", trophies);
        road->SetActive(false);
        road->regimeProgressData = step;
        road->SetActive(true);
        RunFrames(1);
    }

    // Asks for the object's own switch, not for its parents', so a button counts as shown even
    // while something above it is hidden.
    static bool Shown(const Ref<Button>& button) { return button->GetObject()->IsActiveSelf(); }
    static bool Shown(const Ref<Image>& image) { return image->GetObject()->IsActiveSelf(); }

    Ref<MenuController> menu;
    Ref<ProgressPopup> road;
};

} // namespace

TEST_F(TrophyRoad, TheSliderRunsEvenlyBetweenPointsWhateverTheirTrophies)
{
    Open(0);
    const float gap = road->gapValue;
    EXPECT_NEAR(gap, 5000.f / 43, 1e-3f) << "the shipped table's 43 points up to the slider's 5000";
    const struct {
        // The gap is about 116.28, and the first points lie at 50, 100 and 180 trophies. 25 is
        // halfway to the first point and gives half a gap. 140 is halfway from 100 to 180 and
        // gives 2.5 gaps, about 290.7. 6000 is held at the slider's 5000.
        float trophies, position;
    } shipped[] = {{0, 0}, {25, gap / 2}, {50, gap}, {75, gap * 1.5f}, {140, gap * 2.5f}, {5000, 5000}, {6000, 5000}};
    for (const auto& [trophies, position] : shipped)
        EXPECT_NEAR(road->SliderPositionOf(trophies), position, 1e-2f) << trophies;

    // Entries pair trophies with a slider position. 175 is halfway from 100 to 250, so it gives
    // 15, halfway from 10 to 20. Below the first entry the way starts from zero: 50 of 100 gives
    // 5.
    road->_range = {{100, 10}, {250, 20}};
    road->gapValue = 10;
    EXPECT_FLOAT_EQ(road->SliderPositionOf(175), 15);
    EXPECT_FLOAT_EQ(road->SliderPositionOf(50), 5);
}

TEST_F(TrophyRoad, EachPointShowsWhatCanBeClaimedOnItsSide)
{
    Store({{"ProgressClaimed", "level1gift1"}});
    const struct {
        bool member;
        std::optional<RegimeProgressData> step;
        // For the points at 50 (claimed), 100 (reached) and 180 (ahead): free claim, free lock, VIP claim, VIP lock.
        bool shown[3][4];
    } cases[] = {
        {false, {}, {{false, false, false, true}, {true, false, false, true}, {false, true, false, true}}},
        {true, {}, {{false, false, true, false}, {true, false, true, false}, {false, true, false, true}}},
        {false,
         RegimeProgressData{.newTrophy = 180, .currentPointIndex = 1, .currentTargetIndex = 2},
         {{false, false, false, true}, {true, false, false, true}, {false, true, false, true}}},
    };
    for (const auto& [member, step, shown] : cases) {
        // Set before Open, so that the points are laid out for this membership. The flag is static
        // and would otherwise reach into later tests, which is why it is put back after the loop.
        VipSubscriptionController::isVip = member;
        Open(150, step);
        for (int i = 0; i < 3; ++i) {
            const Ref<ProgressSeperator> point = road->SeperatorAt(i);
            EXPECT_EQ(Shown(point->normalProgressRewardClaim), shown[i][0]) << i << " member " << member;
            EXPECT_EQ(Shown(point->normalLock), shown[i][1]) << i << " member " << member;
            EXPECT_EQ(Shown(point->vipProgressRewardClaim), shown[i][2]) << i << " member " << member;
            EXPECT_EQ(Shown(point->VIPLock), shown[i][3]) << i << " member " << member;
        }
        EXPECT_TRUE(road->SeperatorAt(0)->claimed->IsActiveSelf());
        EXPECT_TRUE(road->SeperatorAt(2)->shineBg->IsActiveSelf()) << "the next point is lit";
        EXPECT_FALSE(road->SeperatorAt(3)->shineBg->IsActiveSelf());
    }
    VipSubscriptionController::isVip = false;
}

TEST_F(TrophyRoad, AClaimIsStoredBeforeItPaysAndPaysOnce)
{
    Open(150);
    int gived = 0;
    ProgressPopup::OnProgressRewardGived.Set([&] { ++gived; });
    const Ref<ProgressSeperator> point = road->SeperatorAt(0);
    point->OnPressedClaimNormal();
    // Taken after the first press, so that the comparison below covers the second press alone:
    // that one reports through the event again but queues nothing.
    const size_t queued = NotifyController::messages.size();
    point->OnPressedClaimNormal();
    EXPECT_EQ(RegimeTrophyPreset::GetClaimedPrizes(), std::vector<std::string>{"level1gift1"});
    EXPECT_EQ(gived, 2) << "a second press only says it was claimed";
    EXPECT_EQ(NotifyController::messages.size(), queued);
    EXPECT_TRUE(point->claimed->IsActiveSelf());
    // The handler refers to a local counter, so it must be removed before the test ends.
    ProgressPopup::OnProgressRewardGived.Clear();
}

TEST_F(TrophyRoad, HomeCentresTheNextPointAndAStepOnlyAnInnerOne)
{
    const Ref<Object> view = road->scrollRect->GetObject();
    // Heights are compared in the view's own space, which leaves the screen size and the canvas
    // scale out of the result.
    const auto heightInView = [&](const Ref<Object>& object) {
        return view->InverseTransformPoint(object->Position()).y;
    };
    const auto centred = [&](int index) {
        return std::abs(heightInView(road->SeperatorAt(index)->GetObject()) -
                        heightInView(road->progressPopupCenteredPosition)) < 1;
    };
    // Finds the index of the first point at or above the trophies. From 150 that is the point at
    // 180, index 2.
    const auto firstFrom = [&](int trophies) {
        return int(std::ranges::find_if(road->keyValuePairs,
                                        [&](const auto& entry) { return entry.first.gapValue >= trophies; }) -
                   road->keyValuePairs.begin());
    };
    // At home the road comes to the first point not yet reached once it has flown in.
    for (const int trophies : {150, 1000, 2600}) {
        Open(trophies);
        RunSeconds(2.6f);
        EXPECT_TRUE(centred(firstFrom(trophies))) << trophies;
        EXPECT_FALSE(road->lastAsphaltPathCompleted->IsActiveSelf()) << trophies;
    }
    Open(4999);
    EXPECT_TRUE(road->lastAsphaltPathCompleted->IsActiveSelf()) << "the road's last point is the next";

    const int last = int(road->keyValuePairs.size()) - 1;
    // After a race only a point with two on either side is brought to the centre; the road's ends stay put.
    const struct {
        int index;
        bool scrolls;
    } steps[] = {{1, false}, {6, true}, {last - 1, true}, {last, false}};
    for (const auto& [index, scrolls] : steps) {
        const int value = road->keyValuePairs[size_t(index)].first.gapValue;
        // The stored standing is one trophy short of the point, so the step plays a gain of one.
        // The position is read after Open's single frame and again after 2.6 seconds, so a
        // difference means that the road moved by itself.
        Open(value - 1,
             RegimeProgressData{.newTrophy = value, .currentPointIndex = index - 1, .currentTargetIndex = index});
        const float before = RectOf(road->contentTransform)->AnchoredPosition().y;
        RunSeconds(2.6f);
        EXPECT_EQ(RectOf(road->contentTransform)->AnchoredPosition().y != before, scrolls) << index;
        if (scrolls)
            EXPECT_TRUE(centred(index)) << index;
    }
}

// Centred on its first points, the road rose off the bottom of the screen for as long as the tween ran, and left the
// lower third empty before it sprang back.
TEST_F(TrophyRoad, OpenedAtItsStartTheRoadKeepsToTheBottomEdge)
{
    const Ref<Object> view = road->scrollRect->GetObject();
    for (const int trophies : {0, 60}) {
        Open(trophies);
        // Starts below any real value so that the first frame replaces it. It keeps the greatest
        // height of the road's start above the view's bottom edge, because a rise during the move
        // would not show in the final position.
        float highest = -INFINITY;
        for (int frame = 0; frame < 200; ++frame) {
            RunFrames(1);
            const float start = ScrollToCenterHelper::TransformBoundsTo(road->contentTransform, view).min.y;
            highest = std::max(highest, start - RectOf(view)->LocalRect().min.y);
        }
        EXPECT_LT(highest, 1) << trophies;
    }
}

// The same button acts in two ways. At home it closes the road. During a step it reports through
// the event instead, so the step can go on, and its offer stands at the front of the queue.
TEST_F(TrophyRoad, TheVipOfferIsQueuedFirstAndEndsAStepOrClosesTheRoad)
{
    Open(150);
    road->HandlePressedActivateVipNowButton();
    EXPECT_FALSE(road->GetObject()->IsActiveSelf());
    ASSERT_FALSE(NotifyController::messages.empty() && !menu->notifyPopup);

    bool ended = false;
    ProgressPopup::OnProgressRewardGived.Set([&] { ended = true; });
    Open(150, RegimeProgressData{.newTrophy = 180, .currentPointIndex = 1, .currentTargetIndex = 2});
    road->HandlePressedActivateVipNowButton();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(std::dynamic_pointer_cast<VipChanceFromProgressMessageEvent>(NotifyController::messages.front()));
    ProgressPopup::OnProgressRewardGived.Clear();
}

TEST(LegendRibbon, FillsWithTheTrophiesIntoTheLegendLevel)
{
    const struct {
        int trophies;
        float fill;
    } cases[] = {{4999, 0}, {5000, 0}, {5250, 0.5f}, {5499, 0.998f}, {5500, 0}, {6125, 0.25f}};
    for (const auto& [trophies, fill] : cases)
        EXPECT_NEAR(ProgressPopupVipRibbon::LegendFill(trophies), fill, 1e-3f) << trophies;
}

TEST_F(TrophyRoad, EachEndOfAStepSavesAndHandsOnWhatItShould)
{
    using Ending = RegimeTrophyUpdateMessagePopup::Ending;
    // The step's popup is hidden at this time, so the search has to include hidden objects.
    const auto step = menu->notifyPopup->GetComponentInChildren<RegimeTrophyUpdateMessagePopup>(Hidden::Include);
    ASSERT_TRUE(step);
    const struct {
        Ending ending;
        int rest, waitingLevel;
        bool saved, acceptCleared, invited;
        // A pending value of -1 means that no record is left, which differs from a record of 0. A
        // found ending stores 100 and replaces the 40 waiting trophies with the rest. GiftNotFound
        // keeps 80 and 40 as they were, so the gain is not lost. NoEndPointOfLevel leaves level 2
        // waiting, and the later JustFilled with level 2 waiting sends the invitation and clears
        // it.
        int pending, waitingAfter;
    } cases[] = {
        {Ending::JustFilled, 20, 0, true, false, false, 20, 0},
        {Ending::JustFilled, 0, 2, true, true, true, -1, 0},
        {Ending::NoEndPointOfLevel, 5, 0, true, false, false, 5, 2},
        {Ending::MidPointClaimed, 0, 0, true, true, false, 0, 0},
        {Ending::EndPointClaimed, 0, 0, true, true, true, 0, 0},
        {Ending::GiftNotFound, 5, 0, false, true, false, 40, 0},
    };
    for (const auto& [ending, rest, waitingLevel, saved, acceptCleared, invited, pending, waitingAfter] : cases) {
        // Invitations are remembered, so both records are emptied in each round; one sent in an
        // earlier round would otherwise suppress the next.
        Store({{"streetRegime_1_regime_trophy", 80},
               {"streetRegime_1_troph_xp_value_gained", 40},
               {"SentInvitedMessageOfBossesLeagueIds", ""},
               {"ShowMessageInviteMessage", ""}});
        step->regimeProgressData = {
            .regimeId = GameData::StreetRegimeId, .oldTrophy = 80, .newTrophy = 100, .remainingTrophy = rest};
        RegimeTrophyUpdateMessagePopup::_leagueWinned = waitingLevel;
        NotifyController::activateAcceptButton = true;
        step->SetActive(true);
        step->Finish(ending);

        const int label = int(ending);
        EXPECT_EQ(RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId), saved ? 100 : 80) << label;
        const auto waiting = PlayerProfile::GetMemoryXpOfRegime(GameData::StreetRegimeId);
        EXPECT_EQ(waiting.first.empty() ? -1 : waiting.second, pending) << label;
        EXPECT_EQ(NotifyController::activateAcceptButton, !acceptCleared) << label;
        EXPECT_EQ(!PlayerProfile::ShowBossInviteMessage().empty(), invited) << label;
        EXPECT_EQ(RegimeTrophyUpdateMessagePopup::_leagueWinned, waitingAfter) << label;
        NotifyController::messages.clear();
    }
}

TEST_F(TrophyRoad, AMembersLegendGiftPaysItselfAndItsPointIsMarkedPaid)
{
    VipSubscriptionController::isVip = true;
    const std::vector<RT> legend = GameData::GetLegendLevelRegimeTrophyDatas(16);
    ASSERT_FALSE(legend.empty());
    const RTPair first = legend.front().rTPairs.front();
    // The standing is 10 short of the gift and 20 trophies wait. The first step takes 10 and stops
    // at the gift, and the other 10 follow as a second step, which ends at gapValue + 10.
    Preferences::SetInt("streetRegime_1_regime_trophy", first.gapValue - 10);
    const auto step = menu->notifyPopup->GetComponentInChildren<RegimeTrophyUpdateMessagePopup>(Hidden::Include);
    // The ribbon is set to the stored standing before the waiting trophies are added, so the step
    // starts from there.
    step->progressRibbon->InitView(RegimeProfile::GetRegimeData(GameData::StreetRegimeId));
    PlayerProfile::SetMemoryXpOfRegime(GameData::StreetRegimeId, 20);

    ASSERT_TRUE(RunUntil([] { return PlayerProfile::IsBattlePassGived(0); }, 30));
    EXPECT_EQ(RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId), first.gapValue);
    EXPECT_FALSE(road->GetObject()->IsActiveSelf()) << "inside the level the road goes before the gift is paid";
    ASSERT_TRUE(RunUntil(
        [&] {
            // The paid gift shows in its popup, which the player claims.
            if (const Ref<CollectableGiftMessagePopup> gift = Scenes::Find<CollectableGiftMessagePopup>())
                gift->OnPressedClaimButton();
            return RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId) == first.gapValue + 10;
        },
        20))
        << "the rest follows as a step of its own";
    VipSubscriptionController::isVip = false;
}
