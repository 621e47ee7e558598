/*
 * Follows the start countdown of a league race: when the perfect launch becomes ready, what a
 * press spends or merely explains, and how the car waits for go. StartWith stores the stock before
 * the race starts, so that the bar comes up with it, and fetches the bar afterwards, once the
 * interface exists. The tests then press by calling the bar's handler and let countdown time run.
 */
#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "race/flow/GameController.h"
#include "race_ui/GameUiController.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "race_ui/league/DepartureTimerBar.h"
#include "race_ui/league/LeagueRaceFixture.h"
#include "vehicles/physics/CarController.h"

namespace {

class DepartureBar : public LeagueRaceFixture {
protected:
    void StartWith(int perfectLaunches)
    {
        Preferences::SetInt("PerfectLaunchBoosterCount", perfectLaunches);
        Start();
        bar = Ui()->departureTimerBar;
    }
    bool Showing(const Ref<Label>& text) const { return text->GetObject()->IsActiveSelf(); }
    // A launch is recognised by its effect on the car, a speed factor above 1, and not by anything
    // the bar shows.
    bool Launched() const { return GameController::PlayerCar()->RageSpeedCross > 1; }

    Ref<DepartureTimerBar> bar;
};

TEST_F(DepartureBar, ThePerfectLaunchIsReadyTwoAndAHalfSecondsIntoTheCountdownAndSpendsOne)
{
    StartWith(2);
    EXPECT_EQ(bar->perfectLaunchAmountText->Text(), "2");
    // At 1 s the press is too early: it explains itself and the stock stays at 2. After 1.6 s more
    // the countdown is at 2.6 s, just past the 2.5 s mark, and the press spends one.
    RunSeconds(1);
    bar->OnPressedDepartureButton();
    EXPECT_TRUE(Showing(bar->perfectNoReadyText));
    EXPECT_EQ(PlayerProfile::PerfectLaunchBoosterCount(), 2);

    RunSeconds(1.6f);
    EXPECT_TRUE(bar->IsPerfectActive());
    bar->OnPressedDepartureButton();
    EXPECT_EQ(PlayerProfile::PerfectLaunchBoosterCount(), 1);
    EXPECT_EQ(bar->perfectLaunchAmountText->Text(), "1");
    EXPECT_TRUE(bar->IsStopped());
    EXPECT_TRUE(Showing(bar->departureInfoText));
    EXPECT_FALSE(Showing(bar->goText));
    EXPECT_FALSE(bar->perfectLaunctButtonParent->IsActiveSelf());
    RunSeconds(0.5f);
    EXPECT_TRUE(Launched());
}

TEST_F(DepartureBar, WithoutAPerfectLaunchTheButtonIsFullAtOnceAndOnlyExplains)
{
    StartWith(0);
    EXPECT_EQ(bar->perfectLaunchMainBG->FillAmount(), 1);
    EXPECT_EQ(bar->perfectLaunchFire->FillAmount(), 0);
    bar->OnPressedDepartureButton();
    EXPECT_TRUE(Showing(bar->perfectNoText));
    EXPECT_FALSE(bar->IsStopped());
    // Runs past the 2.5 s at which a launch in stock would be ready, and the fire still must not
    // fill.
    RunSeconds(3);
    EXPECT_EQ(bar->perfectLaunchFire->FillAmount(), 0);
    EXPECT_EQ(PlayerProfile::PerfectLaunchBoosterCount(), 0);
}

TEST_F(DepartureBar, UnlimitedPerfectLaunchesReadInfinityAndSpendNothing)
{
    // Set before the start, so the bar shows infinity from the beginning although the stock is 0.
    PlayerCarAbilityViewController::limitlessPerfect = true;
    StartWith(0);
    EXPECT_EQ(bar->perfectLaunchAmountText->Text(), "∞");
    RunSeconds(2.6f);
    bar->OnPressedDepartureButton();
    EXPECT_EQ(bar->perfectLaunchAmountText->Text(), "∞");
    EXPECT_EQ(PlayerProfile::PerfectLaunchBoosterCount(), 0);
    RunSeconds(0.5f);
    EXPECT_TRUE(Launched());
}

TEST_F(DepartureBar, TheCarRevsOnTheLineWithoutCreepingAndIsReleasedAtGo)
{
    StartWith(0);
    RunSeconds(2);
    const Ref<CarController> car = GameController::PlayerCar();
    // The power bar stands near 0.7 while the speed stays below 1 km/h, so the engine revs but the
    // car is held.
    EXPECT_NEAR(bar->PowerBarMask->Value(), 0.7f, 0.1f);
    EXPECT_LT(car->SpeedInKPH(), 1);
    RunUntilGo();
    RunSeconds(2);
    EXPECT_FALSE(car->IsRevvingOnLine());
    EXPECT_GT(car->SpeedInKPH(), 20);
    EXPECT_FALSE(Ui()->departureTimerBar->GetObject()->IsActiveSelf());
}

TEST(PerfectLaunchLesson, ItsMarkReachesTheCloudSoThatAReinstallSkipsTheLesson)
{
    LogIn();
    DepartureTimerBar::SetIsPerfectLaunchShowed(true);
    EXPECT_TRUE(DepartureTimerBar::IsPerfectLaunchShowed());
    // The cloud keeps the mark as a text made of type name and value, so true is stored as the
    // integer 1.
    EXPECT_THAT(CloudRecords(), testing::Contains(testing::Pair("ShowedPerfectLaunchToolTip", "System.Int32_1")));
}

} // namespace
