/*
 * Runs short text scripts of taps, keys and expected values against the game to check the lessons
 * around the welcome gift, the garage and the first races. `Play` takes one command per line and
 * its result is asserted, so a step that fails is reported by the test that played it. Some tests
 * also call `OnboardingManager` directly, then read time scale and volume or count the actions it
 * ran.
 */
#include "data/GameData.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Scenes.h"
#include "menu/hub/WelcomeGiftPopup.h"
#include "support/ScriptedGame.h"
#include "tutorial/OnboardingManager.h"

namespace {

// `ScriptedGame` is a protected base, which still lets the test bodies use its members, since each
// TEST_F is a class derived from this one.
class StageLessons : public testing::Test, protected ScriptedGame {
protected:
    void SetUp() override { ASSERT_TRUE(Play("set isOnboardingCompleted 1")); }
};

} // namespace

// The money has to add up: the claim brings the coins to 500, and the upgrade takes them to 0 and
// `s_20` to level 2.
TEST_F(StageLessons, TheWelcomeGiftLeadsThroughAnUpgradeToTheRace)
{
    ASSERT_TRUE(Play("set welcomeGiftDue 1"));
    // Return alone does it all, and no other key leads astray.
    ASSERT_TRUE(Play(R"(
        until ClaimGift
        wait 1
        key Return
        key Return
        expect CoinAmount 500
        key Escape
        until UpgradeHand
        key Escape
        key Right
        key Return
        key Return
        expect CoinAmount 0
        expect s_20Level 2
        until RaceHand
        key G
        key Return
        until SwipePanel 3)"));
    EXPECT_FALSE(WelcomeGiftPopup::InOnboarding);
    EXPECT_FALSE(Scenes::FindObject("GarageLesson"));
    EXPECT_FALSE(Scenes::Find<WelcomeGiftPopup>());
}

TEST_F(StageLessons, TheGiftDoesNotWaitForALessonThatWasSeen)
{
    // The garage lesson is marked as seen before the claim, so the script goes back without an
    // upgrade and the onboarding flag must still come down.
    EXPECT_TRUE(Play("set welcomeGiftDue 1\nset GarageOnboarding 1\ntap ClaimGift\ntap GarageBack"));
    EXPECT_FALSE(WelcomeGiftPopup::InOnboarding);
}

TEST_F(StageLessons, ACarAtItsTopLevelIsLedStraightToTheRace)
{
    // The top level is read from the game data, so the case still holds when that limit changes.
    ASSERT_TRUE(Play(fmt::format("set welcomeGiftDue 1\nset s_20carId s_20\nset s_20carCollected 1\nset s_20Level {}",
                                 GameData::ZorvathCarMaximumLevel())));
    EXPECT_TRUE(Play("tap ClaimGift\nuntil RaceHand 10\ntap RaceButton\nuntil SwipePanel 3"));
    EXPECT_FALSE(WelcomeGiftPopup::InOnboarding);
}

TEST_F(StageLessons, EachHowToStopsTheRaceOnceAndShowsOnlyItsOwnVideo)
{
    ASSERT_TRUE(Play("tap RaceButton\nuntil SwipePanel\nwait 1"));
    const auto lessons = OnboardingManager::Instance();
    lessons->CheckOverTakeTutorial();
    ASSERT_TRUE(Play("until OvertakeVideo 1"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(AudioListener::Volume(), 0);
    ASSERT_TRUE(Play("tap CloseLesson\nexpect OverTakeOnboarding 1"));

    lessons->CheckNearmissTutorial();
    ASSERT_TRUE(Play("until NearMissVideo 1"));
    EXPECT_FALSE(Shows("OvertakeVideo"));
    ASSERT_TRUE(Play("key Return\nexpect NearMissOnboarding 1"));

    // Asks again for a lesson already stored as seen: time and sound stay at 1, where the first
    // request stopped both.
    lessons->CheckOverTakeTutorial();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(AudioListener::Volume(), 1);
}

TEST_F(StageLessons, QueuedActionsRunOneAtATimeInRealTime)
{
    ASSERT_TRUE(Play("until GarageButton"));
    const auto lessons = OnboardingManager::Instance();
    int runs = 0;
    // With scaled time standing still, only real time can bring a queued action round.
    Time::SetScale(0);
    for (int i = 0; i < 2; ++i) {
        lessons->AddAction([&] { ++runs; });
        lessons->NextAction(2);
    }
    RunSeconds(1.9f);
    EXPECT_EQ(runs, 0);
    // By now 4.9 seconds have passed, more than two delays of 2, yet only one of the two queued
    // actions may have run.
    RunSeconds(3);
    EXPECT_EQ(runs, 1);
}
