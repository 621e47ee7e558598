/*
 * Plays the pit-stop panel through simulated taps and passing time, then checks what it reports,
 * records and refuses. The fixture listens to the panel's choice events and appends each one to a
 * single string, so comparing that string shows both which choice came through and that it came
 * once. Tests prepare the profile, the car's health or the stage's statics, call Open to fill and
 * show the panel, and then tap. Some results are read back from the statics of StageController and
 * CarHealth.
 */
#include "core/profile/PlayerProfile.h"
#include "core/profile/ZorvathsProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "online/ServiceHost.h"
#include "online/ads/AdvertisementController.h"
#include "race/flow/GameController.h"
#include "race/stage/StageController.h"
#include "race_ui/RaceScreen.h"
#include "race_ui/pit_stop/PerkSlot.h"
#include "race_ui/pit_stop/PitStopPanel.h"
#include "vehicles/health/CarHealth.h"
#include "vehicles/physics/CarController.h"

class PitStop : public RaceScreen {
protected:
    using Preset = PitStopPanel::Preset;

    void SetUp() override
    {
        AdvertisementController::Instance();
        SetUpStage(3);
        health = GameController::PlayerCar()->_carHealth;
        panel = ui->GetPitStopPanel();
        panel->OnSelected.Add([this](const Preset& booster) { chosen += booster->AbilityId; });
        panel->OnSelectedCountableBooster.Add(
            [this](const Preset& booster, int uses) { chosen += booster->AbilityId + "+" + std::to_string(uses); });
        panel->OnHealthSelected.Add([this] { chosen += "health"; });
    }

    template <class Boosters>
    void Open(const Boosters& boosters, float seconds = 2)
    {
        panel->SetPitStopPanel(boosters, {HealtData{}});
        panel->SetActive(true);
        RunSeconds(seconds);
    }

    // Member initialisers run before SetUp, so both presets are looked up before the stage is set
    // up.
    const Preset turbo = GameData::FindBooster("turbo_1");
    const Preset missile = GameData::FindBooster("missile_01");
    Ref<CarHealth> health;
    Ref<PitStopPanel> panel;
    std::string chosen;
};

TEST_F(PitStop, ABoosterIsChosenOnlyOnceItsSlotHasSettled)
{
    // At 0.3 s the first tap comes too early to choose, and the three seconds after it would
    // expose a choice made late.
    Open(std::vector{missile, turbo}, 0.3f);
    Tap("BoosterSlot");
    RunSeconds(3);
    EXPECT_EQ(chosen, "");
    EXPECT_TRUE(Shows(missile->aboutAbility)) << "explained the first time";

    Tap("SlotInfo");
    RunSeconds(1);
    EXPECT_TRUE(Shows(missile->values.at(0).key));
    Press(Key::Escape);
    Tap("BoosterSlot");
    // The choice is pending here: the other slot is already locked, though the event is given two
    // more seconds to come.
    EXPECT_FALSE(CanReach("HealthSlot"));
    RunSeconds(2);
    EXPECT_EQ(chosen, "missile_01");
    EXPECT_EQ(StageController::PlayerBoosterIds, std::vector<std::string>{"missile_01"});
    EXPECT_EQ(StageController::PitStopBoosterRemainingAdDatas["missile_01"], 3);
    EXPECT_EQ(CarHealth::PlayerPitStopHealth, health->Health());
}

TEST_F(PitStop, ARerollOffersEveryOtherBoosterBeforeItRepeats)
{
    panel->playerHaveBoosters = {missile};
    Open(std::vector{turbo});
    // Seeding the set with the owned booster and the one on offer makes every insert demand a
    // booster not met before. A repeat fails the assertion and leaves the test, so the loop can't
    // spin for ever.
    std::set<Preset> seen{missile, turbo};
    while (seen.size() < GameData::AllAbilities().size()) {
        Tap("Reroll");
        RunSeconds(2);
        ASSERT_TRUE(seen.insert(panel->perkSlots[0]->boosterPreset).second);
    }

    const Preset last = panel->perkSlots[0]->boosterPreset;
    ServiceHost::SetUp("ads", false);
    Tap("Reroll");
    EXPECT_TRUE(Shows("No Ad ,Try Later"));
    EXPECT_EQ(panel->perkSlots[0]->boosterPreset, last);
}

TEST_F(PitStop, CountableBoostersAreRefilledAndToppedUp)
{
    PlayerBoosterData record = missile->GetAbilitySaveData();
    record.remainingAmount = 0;
    PlayerProfile::SavePlayerAbilityData(record, false);
    StageController::PlayerBoosterIds = {"missile_01"};
    StageController::PitStopBoosterRemainingAdDatas["missile_01"] = 1;
    Open(PairList<Preset, int>{{missile, 5}});

    Tap("Reroll");
    EXPECT_FALSE(panel->perkSlots[0]->slotAnim) << "there is nothing to draw from";
    Tap("RefillBooster");
    RunSeconds(3);
    EXPECT_EQ(missile->GetAbilitySaveData().remainingAmount, 3);
    EXPECT_EQ(StageController::PitStopBoosterRemainingAdDatas["missile_01"], 0);
    Tap("BoosterSlot");
    RunSeconds(4);
    // The event carries the 5 from the pair given to Open, not the 3 that the refill wrote to the
    // record.
    EXPECT_EQ(chosen, "missile_01+5");
}

TEST_F(PitStop, HealthIsRefusedWhenFullAndNeverOverfilled)
{
    Open(std::vector{turbo});
    Tap("HealthSlot");
    RunSeconds(3);
    EXPECT_EQ(chosen, "");

    // Only a tenth is missing, so the repair must stop at exactly full health.
    health->SetHealth(health->DefaultHealth() * 0.9f);
    Tap("HealthSlot");
    RunSeconds(4);
    EXPECT_EQ(chosen, "health");
    EXPECT_EQ(CarHealth::PlayerPitStopHealth, health->DefaultHealth());
}

TEST_F(PitStop, AnAdDoublesTheRepair)
{
    health->SetHealth(health->DefaultHealth() * 0.3f);
    Open(std::vector{turbo});
    Tap("DoubleHealth");
    RunSeconds(4);
    // 0.3 + 0.5 = 0.8: with the ad, the repair comes to half of full health.
    EXPECT_FLOAT_EQ(CarHealth::PlayerPitStopHealth, health->DefaultHealth() * 0.8f);
    EXPECT_TRUE(Shows("%80"));
}

TEST_F(PitStop, TheLessonLeavesOnlyItsBoosterToChoose)
{
    ZorvathsProfile::SetIsOnboardingCompleted(false);
    Open(std::vector{turbo}, 0);
    panel->StartTutorial();
    RunSeconds(3);
    EXPECT_FALSE(CanReach("HealthSlot") || CanReach("Reroll"));
    Tap("BoosterSlot");
    RunSeconds(2);
    EXPECT_EQ(chosen, "turbo_1");
}
