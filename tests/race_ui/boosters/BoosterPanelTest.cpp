/*
 * Works the booster and rage buttons of a running stage with taps, held fingers and keys, and
 * compares what the panel shows with what the player car's ability controller does. The helpers
 * lead from a slot to the booster in CarAbilities and on to its view, so slots follow the order of
 * the ids given to StartStage. Stored uses, lesson marks and the limitless list live outside the
 * scene, and the tests write them before the stage starts. A booster begins in its cooldown, hence
 * AwaitReady before a normal firing.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/boosters/Booster.h"
#include "abilities/rage/RageObserver.h"
#include "core/profile/PlayerProfile.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/UiQuery.h"
#include "online/ads/AdvertisementController.h"
#include "race/flow/GameController.h"
#include "race/stage/StageController.h"
#include "race_ui/RaceScreen.h"
#include "race_ui/boosters/CustomAbilityView.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "race_ui/rage/RageView.h"
#include "services/ads/Ads.h"
#include "vehicles/physics/CarController.h"

namespace {

/// No opponents, so nothing hits the player and a missile has no target.
constexpr int SoloLevel = 2;

class BoosterPanel : public RaceScreen {
protected:
    static CarAbilityController& Abilities() { return *GameController::PlayerCar()->CarAbilityController(); }
    // Slots count from 0, and at() throws for a slot without a booster instead of reading past the
    // list.
    static Ref<Booster> BoosterIn(int slot) { return Abilities().CarAbilities.at(size_t(slot)); }
    Ref<CustomAbilityView> Button(int slot) const
    {
        // Gives an empty Ref for a booster that has no view, which the test of the fourth booster
        // relies on.
        return ui->PlayerCarAbilityViewController->ViewOf(BoosterIn(slot));
    }
    void AwaitReady() const
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the test runs on
        // and may fail again further down.
        ASSERT_TRUE(RunUntil([this] { return Button(0)->viewInteractable; }, 6));
    }

    static int StoredUses(const std::string& id) { return PlayerProfile::GetPlayerAbilityData(id)->remainingAmount; }
    static void StoreUses(const std::string& id, int uses)
    {
        // Works on a copy of the stored record, so the booster's other fields are saved back as
        // they were.
        PlayerBoosterData record = *PlayerProfile::GetPlayerAbilityData(id);
        record.remainingAmount = uses;
        PlayerProfile::SavePlayerAbilityData(record, false);
    }
};

TEST_F(BoosterPanel, AReleaseFiresButSlidingOffCancels)
{
    StartStage(SoloLevel, {"turbo_1"});
    Tap("Booster1");
    EXPECT_TRUE(Shows("Booster is Not Ready"));
    AwaitReady();

    Hold("Booster1");
    // The finger leaves the button while still down and gets two frames for that to register; the
    // release that follows then cancels instead of firing.
    InputFeed::FingerMove({600, 300});
    RunFrames(2);
    Release();
    EXPECT_TRUE(Shows("Booster Cancelled"));
    EXPECT_FALSE(Abilities().turboActive);

    // Fires without another wait, which shows that the cancelled hold did not cost the booster its
    // readiness.
    Press(Key::Digit1);
    EXPECT_TRUE(Abilities().turboActive);
    EXPECT_TRUE(Button(0)->inSlide);
    Tap("Booster1");
    EXPECT_TRUE(Shows("No Instant"));
    EXPECT_FALSE(GameScreen::Shows("InstantStock"));
}

TEST_F(BoosterPanel, LosingTheFocusCancelsAnAimedBooster)
{
    StartStage(SoloLevel, {"turbo_1"});
    AwaitReady();
    const std::pair<std::function<void()>, std::function<void()>> holds[]{
        {[] { Hold("Booster1"); }, [] { Release(); }},
        {[] { InputFeed::KeyDown(Key::Digit1); }, [] { InputFeed::KeyUp(Key::Digit1); }},
    };
    for (const auto& [hold, letGo] : holds) {
        hold();
        RunFrames(2);
        // A held key counts as a press on the button's own trigger, so finger and key go through
        // the same checks.
        ASSERT_TRUE(Button(0)->GetComponent<PointerTrigger>()->IsPressed());
        // Stands for the lost focus. The real release comes afterwards and must not fire the
        // booster either.
        InputFeed::ReleaseAll();
        letGo();
        RunFrames(2);
        EXPECT_TRUE(Shows("Booster Cancelled"));
        EXPECT_FALSE(Abilities().turboActive);
        EXPECT_FALSE(Button(0)->GetComponent<PointerTrigger>()->IsPressed());
    }
    Press(Key::Digit1);
    EXPECT_TRUE(Abilities().turboActive);
}

TEST_F(BoosterPanel, AFourthBoosterHasNoButton)
{
    StartStage(SoloLevel, {"turbo_1", "shield_01", "missile_01", "sleep_1"});
    EXPECT_TRUE(CanReach("Booster3"));
    // Slot 3 is the fourth booster, while the name Booster3 counts from 1 and is the third.
    EXPECT_FALSE(Button(3));
}

TEST_F(BoosterPanel, AnInstantBoosterIsSpentOnlyOnARealFiring)
{
    PlayerProfile::SetInstantBoosterCount(2);
    StartStage(SoloLevel, {"turbo_1", "missile_01"});
    AwaitReady();
    // The first tap fires the ready booster and leaves the stock at 2; the second meets it in its
    // cooldown and takes an instant one, 2 to 1.
    Tap("Booster1");
    EXPECT_EQ(PlayerProfile::InstantBoosterCount(), 2);
    EXPECT_TRUE(GameScreen::Shows("InstantStock"));
    Tap("Booster1");
    EXPECT_EQ(PlayerProfile::InstantBoosterCount(), 1);

    // Makes the missile not ready, so that the tap goes the instant way; without a target nothing
    // is fired and the stock stays at 1.
    Button(1)->viewInteractable = false;
    Tap("Booster2");
    EXPECT_EQ(PlayerProfile::InstantBoosterCount(), 1) << "the missile had no target";
}

TEST_F(BoosterPanel, AnUnlimitedBoosterKeepsItsStoredUses)
{
    // With no uses stored, a firing can only come from the limitless list, and the count has to
    // stay at 0 rather than drop to -1.
    StoreUses("shield_01", 0);
    PlayerCarAbilityViewController::limitlessCountableBoosters = {"shield_01"};
    StartStage(SoloLevel, {"shield_01"});
    AwaitReady();
    Tap("Booster1");
    EXPECT_TRUE(Abilities().shieldOpen);
    EXPECT_EQ(Button(0)->countOfBooster->Text(), "∞");
    EXPECT_EQ(StoredUses("shield_01"), 0);
}

TEST_F(BoosterPanel, ASlotShowsOneStateAtATime)
{
    StoreUses("missile_01", 0);
    StartStage(SoloLevel, {"turbo_1", "missile_01"});
    RunSeconds(0.5f);
    const auto shows = [this](int slot, std::string_view part) {
        return Button(slot)->GetObject()->FindDescendant(part)->IsActiveSelf();
    };
    EXPECT_TRUE(shows(0, "CoolDownSeconds") && shows(0, "UsesLeft"));
    EXPECT_FALSE(shows(0, "RefillBooster"));
    EXPECT_TRUE(shows(1, "RefillBooster"));
    EXPECT_FALSE(shows(1, "CoolDownSeconds") || shows(1, "UsesLeft"));
    // The end of the first slot's cooldown must not change the second, which has no uses left and
    // keeps offering its refill.
    ASSERT_TRUE(RunUntil([&] { return !shows(0, "CoolDownSeconds"); }, 6));
    EXPECT_TRUE(shows(1, "RefillBooster"));
}

TEST_F(BoosterPanel, OnlyAWatchedAdRefillsAndTheRaceAlwaysResumes)
{
    bool displays = false;
    std::function<void(bool)> closeAd;
    // Reports whether an ad was displayed. The close callback is kept only when displays is set,
    // so the loop can end the ad itself, watched or not.
    Ads::SetPresenter([&](bool, std::function<void(bool)> closed) { return displays && bool(closeAd = closed); });
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    StoreUses("shield_01", 1);
    StartStage(SoloLevel, {"shield_01"});
    AwaitReady();
    Tap("Booster1");
    EXPECT_EQ(StoredUses("shield_01"), 0);

    struct Case {
        bool displays, watched;
        int uses;
    };
    // No ad to display, an ad closed early and an ad watched to the end. The first two leave 0
    // uses and keep the refill on offer for the next turn; the last gives 3.
    for (const Case& ad : {Case{false, false, 0}, {true, false, 0}, {true, true, 3}}) {
        ASSERT_TRUE(RunUntil([&] { return CanReach("RefillBooster") && ads->IsRewardedVideoAvailable(); }, 10));
        displays = ad.displays;
        Tap("RefillBooster");
        EXPECT_EQ(Time::Scale(), 0);
        if (ad.displays)
            closeAd(ad.watched);
        EXPECT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 6));
        EXPECT_EQ(StoredUses("shield_01"), ad.uses);
        EXPECT_FALSE(ads->OnCoinRewardCancelledEvent) << "a later ad would start a countdown";
    }
    EXPECT_FALSE(CanReach("RefillBooster"));
}

TEST_F(BoosterPanel, LessonsComeOneAtATimeAndFireTheirBooster)
{
    // The fixture's player has seen every lesson, so deleting a mark is what brings that lesson
    // back.
    StoredInt{"Instructionturbo_1"}.Delete();
    StoredInt{"Instructionshield_01"}.Delete();
    StartStage(SoloLevel, {"turbo_1", "shield_01"});
    ASSERT_TRUE(RunUntil([] { return StageController::InTutorial; }, 6));
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(CanReach("SettingsButton"));
    Press(Key::Digit1);
    EXPECT_TRUE(Abilities().turboActive);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(StageController::InTutorial);
    EXPECT_EQ(StoredInt{"Instructionturbo_1"}.Get(), 1);
    // The shield's lesson is still due: firing the turbo ends and marks its own lesson alone.
    EXPECT_EQ(StoredInt{"Instructionshield_01"}.Get(), 0);
}

TEST_F(BoosterPanel, TheLessonNeverFiresAnEmptyBooster)
{
    StoredInt{"Instructionshield_01"}.Delete();
    StoreUses("shield_01", 0);
    StartStage(SoloLevel, {"shield_01"});
    ASSERT_TRUE(RunUntil([] { return StageController::InTutorial; }, 6));
    Tap("LessonBooster");
    EXPECT_FALSE(Abilities().shieldOpen);
    EXPECT_EQ(StoredUses("shield_01"), 0);
    Press(Key::Digit1);
    EXPECT_TRUE(Shows("No Remaining"));
}

TEST_F(BoosterPanel, TheFirstFullRageMeterStopsTheRaceUntilItIsPressed)
{
    RageView::SetIsRageUsed(false);
    StartStage(SoloLevel);
    Press(Key::R);
    EXPECT_TRUE(Shows("Rage Is Not Ready"));

    RageObserver& rage = *Abilities().rageObserver;
    // Used as the condition of RunUntil, so a full meter's worth is added at each poll until the
    // view reports rage, not just once.
    const auto fill = [&] {
        rage.AddRageValue(RageObserver::MaximumRageValue);
        return ui->rageView->inRage;
    };
    const Vec3 place = ui->rageView->Position();
    ASSERT_TRUE(RunUntil(fill, 10));
    EXPECT_EQ(Time::Scale(), 0);
    Tap("LessonRageButton");
    EXPECT_TRUE(rage.rageActivated);
    EXPECT_EQ(Time::Scale(), 1);
    // The button has to be back at the place it had before the lesson, within 0.1.
    EXPECT_LT(glm::distance(ui->rageView->Position(), place), 0.1f);

    ASSERT_TRUE(RunUntil([this] { return !ui->rageView->inRage; }, 6));
    // The second full meter finds the lesson done, so the race keeps running and the ordinary
    // button fires.
    ASSERT_TRUE(RunUntil(fill, 10));
    EXPECT_EQ(Time::Scale(), 1);
    Tap("RageButton");
    EXPECT_TRUE(rage.rageActivated);
}

TEST_F(BoosterPanel, RageIsCalledReadyOnlyUntilItIsFired)
{
    StartStage(SoloLevel);
    RageObserver& rage = *Abilities().rageObserver;
    ASSERT_TRUE(RunUntil(
        [&] {
            rage.AddRageValue(RageObserver::MaximumRageValue);
            return ui->rageView->inRage;
        },
        10));
    RunSeconds(0.3f);
    EXPECT_TRUE(Shows("RAGE READY!"));
    Press(Key::R);
    ASSERT_TRUE(rage.rageActivated);
    // Two frames are too short for the message to run out by itself, so the firing has to take it
    // down.
    RunFrames(2);
    EXPECT_FALSE(Shows("RAGE READY!"));
}

} // namespace
