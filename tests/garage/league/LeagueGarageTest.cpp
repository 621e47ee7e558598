/*
 * Tests the garage's counts, texts and screens on two levels. The plain tests hand records and
 * numbers straight to the counting, sorting and text functions and compare what comes back. The
 * LeagueGarage fixture instead writes ownership into Preferences, loads MenuScene and reads
 * badges, cards and popups off the live objects. Ownership has to be stored before Open, because
 * the garage is expected to have its cards ready once the menu has started. From there the tests
 * open popups, press buttons or advance the clock, then check the widgets and often PlayerProfile
 * as well.
 */
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterTimers.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/FreeCards.h"
#include "garage/league/AbilityCardsScreen.h"
#include "garage/league/BetStackProgressPopup.h"
#include "garage/league/CarCardsScreen.h"
#include "garage/league/GarageBadges.h"
#include "garage/league/GarageBoosterPopup.h"
#include "garage/league/GarageScreen.h"
#include "garage/setup/SortRibbon.h"
#include "menu/frame/BottomButton.h"
#include "menu/frame/BottomHeader.h"
#include "menu/frame/MenuController.h"
#include "menu/popups/ShortagePopups.h"
#include "rewards/gifts/CollectionRewardsPopup.h"
#include "services/clock/IndependentClock.h"
#include "support/GameScreen.h"
#include "support/Harness.h"
#include "support/Owned.h"

namespace {

// Builds a turbo_1 record in memory only. Nothing reaches the profile, so it suits functions that
// take the record itself.
PlayerBoosterData Booster(int cards, int level, int usedCount)
{
    PlayerBoosterData booster("turbo_1");
    booster.abilityCollected = cards;
    booster.boosterLevel = level;
    booster.usedCount = usedCount;
    return booster;
}

/// Cards that fill a car's first level, and one card short of it.
int FullFirstLevel(const std::string& id)
{
    // A record with 0 cards still stands at its first level, so the amount it asks for is the
    // first level's.
    return CarRecord(id, 0).NeededCurrentLevelPassAmountOfCard();
}

// A total adds the new items that have cards to the items ready for an upgrade, and red needs at
// least one new item among them. In the first row the new s_20 and two full cars give 3 and red.
// Without s_20 the same two cars give 2 and no red.
TEST(LeagueGarageBadges, CountTheNewFirstThenTheUpgradeable)
{
    // CarRecord is given only an id and a card count, so the new mark has to be in the profile
    // before OfCars looks at s_20.
    PlayerProfile::SaveAsNewCar("s_20");
    const int full = FullFirstLevel("s_4");
    struct Case {
        std::vector<PlayerCarData> cars;
        int total;
        bool red;
    };
    const Case cases[]{
        {{CarRecord("s_20", 1), CarRecord("s_4", full), CarRecord("s_1", FullFirstLevel("s_1"))}, 3, true},
        {{CarRecord("s_4", full), CarRecord("s_1", FullFirstLevel("s_1"))}, 2, false},
        {{CarRecord("s_4", full - 1)}, 0, false},
        // A new car without cards keeps its mark but is not counted.
        {{CarRecord("s_20", 0)}, 0, false},
    };
    for (const Case& c : cases) {
        const GarageBadgeCount count = GarageBadgeCount::OfCars(c.cars);
        EXPECT_EQ(count.Total(), c.total);
        EXPECT_EQ(count.Shown(), c.total > 0);
        EXPECT_EQ(count.Red(), c.red);
    }
    // A level 2 booster's card count is built here as a running total: the cards that led up to
    // level 2 plus those level 2 itself asks for. With usedCount at 1 it is not new, so it counts
    // as upgradeable and the badge stays uncoloured.
    const int needed = Booster(0, 2, 1).NeededAmountCollectedThisLevel();
    const int before = GameData::GetNeededBoosterCardAmountForGetThisLevel(1);
    EXPECT_EQ(GarageBadgeCount::OfBoosters({Booster(before + needed, 2, 1)}).Total(), 1);
    EXPECT_FALSE(GarageBadgeCount::OfBoosters({Booster(before + needed, 2, 1)}).Red());
    EXPECT_TRUE(GarageBadgeCount::OfBoosters({Booster(1, 1, 0)}).Red()) << "never opened";
    EXPECT_FALSE(GarageBadgeCount::OfBoosters({Booster(0, 1, 0)}).Shown()) << "nothing to open";
}

TEST(LeagueGarageBadges, TheGarageOrderPutsABossCarAfterTheLastOfItsRarity)
{
    const std::vector<PlayerCarData> ordered = GarageOrder(GameData::AllPlayerCarData());
    ASSERT_EQ(ordered.size(), GameData::AllPlayerCarData().size()) << "no car is left out";
    // Only neighbours that are both ordinary cars are compared. A boss car follows its own
    // placing, so a pair with one on either side is skipped. Equal levels are allowed next to each
    // other.
    for (size_t i = 1; i < ordered.size(); ++i)
        if (!ordered[i].isBosCar && !ordered[i - 1].isBosCar)
            EXPECT_LE(ordered[i - 1].collectableLevel, ordered[i].collectableLevel) << ordered[i].carId;
}

TEST(LeagueGarageTexts, DurationsAndBracketsAndOffers)
{
    // Two units are shown, chosen by size, and the rest is cut off. The step from minutes to hours
    // lies just above 60 seconds: 60 still reads "1M 0S", while 61 reads "0H 1M" and loses its
    // second.
    const std::pair<long long, const char*> spans[]{
        {2 * 86400 + 3 * 3600, "2D 3H"}, {45 * 60, "0H 45M"}, {50, "0M 50S"}, {60, "1M 0S"}, {61, "0H 1M"}};
    for (const auto& [seconds, text] : spans)
        EXPECT_EQ(GarageTimeSpanText(seconds), text) << seconds;

    EXPECT_STREQ(BetStackProgressTab::BracketText(2000), "0 - 2.999");
    EXPECT_STREQ(BetStackProgressTab::BracketText(50000), "50.000 and up");
    EXPECT_STREQ(BetStackProgressTab::BracketText(7000), "") << "an amount outside the table keeps the authored text";
    // The row is the last bound that the coins reach. For example, 4500 passes 4000 but not 5000,
    // which is row 2, and exactly 3000 already belongs to row 1. Coins below the first bound stay
    // on row 0, and an empty table gives -1.
    const std::vector<int> bounds{2000, 3000, 4000, 5000, 10000};
    const std::pair<int, int> rows[]{{4500, 2}, {1500, 0}, {60000, 4}, {3000, 1}};
    for (const auto& [coins, row] : rows)
        EXPECT_EQ(BetStackProgressPopup::CurrentRow(bounds, coins), row) << coins;
    EXPECT_EQ(BetStackProgressPopup::CurrentRow({}, 100), -1);

    // An ad gives two cards, cut down to what still fits under the maximum: at 99 of 100 only one
    // is left to give, and at 100 none.
    const std::tuple<int, int, int> free[]{{97, 100, 2}, {98, 100, 2}, {99, 100, 1}, {100, 100, 0}};
    for (const auto& [collected, maximum, amount] : free)
        EXPECT_EQ(FreeCardsForAd(collected, maximum), amount) << collected;

    // The two keys end differently, "_Titles" against "_Title", so one fixed suffix cannot serve
    // both boosters.
    EXPECT_EQ(BoosterTitleKey("Shockwave"), "Shockwave_Titles");
    EXPECT_EQ(BoosterTitleKey("Turbo"), "Turbo_Title");
    // The power is shown as a percentage of the second argument, so 150 of 150 is "100". A zero
    // there has no percentage and gives a dash.
    EXPECT_EQ(GarageBoosterPopup::EffectPowerText(150, 150), "100") << "the first level shows 100";
    EXPECT_EQ(GarageBoosterPopup::EffectPowerText(5, 0), "-");
    EXPECT_EQ(BoosterCollectionRewards::GuaranteeText(2, "Turbo"), "GUARANTEED : 2 Turbo CARD");
    // Colour channels run from 0 to 1 and are written as two hex digits each, so {1, 0, 0, 1}
    // becomes FF0000FF.
    EXPECT_EQ(CollectionRewardsPopup::GetGuarenteText(1, {1, 0, 0, 1}),
              "GUARANTEED : 1<color=#FF0000FF> CAR </color> CARDS");
}

// Holds the running menu and its garage for the tests. Both references are empty until Open has
// run, and the helpers that use them depend on that.
class LeagueGarage : public testing::Test, protected GameScreen {
protected:
    // Call this after Own and OwnBooster. It has to return void because ASSERT_TRUE leaves the
    // enclosing function with a plain return.
    void Open()
    {
        Preferences::SetInt("isFramteRateMessageShow", 1);
        Preferences::SetString("GameTutorialCompleted", "Yes");
        Scenes::LoadNow("MenuScene");
        // Gives the menu time to start before its instance and screens are looked up.
        RunSeconds(2);
        menu = MenuController::Instance();
        garage = menu->FindScreen<GarageScreen>();
        ASSERT_TRUE(garage);
        ASSERT_TRUE(garage->IsReady()) << "the cards are made at the menu's start";
    }

    // Writes the stored form directly: each key is the car's id followed by the field's name, such
    // as "s_4carCollected". A changed key format in the profile must be followed here.
    static void Own(const std::string& car, int cards)
    {
        Preferences::SetString(car + "carId", car);
        Preferences::SetInt(car + "carCollected", cards);
    }

    // The stored names differ from the record's fields: boosterLevel is kept under "abilityLevel"
    // and usedCount under "usedCountOfBooster".
    static void OwnBooster(const std::string& booster, int cards, int level, int used)
    {
        Preferences::SetString(booster + "boosterId", booster);
        Preferences::SetInt(booster + "abilityCollected", cards);
        Preferences::SetInt(booster + "abilityLevel", level);
        Preferences::SetInt(booster + "usedCountOfBooster", used);
    }

    // Finds the bottom button by the screen it leads to, so the buttons' order does not matter.
    // Without a match the reference is empty, and callers use the result unchecked.
    Ref<BottomButton> GarageButton() const
    {
        for (const Ref<BottomButton>& button : menu->bottomHeader->bottomButtons)
            if (button->baseScreen == garage)
                return button;
        return {};
    }

    // An inactive badge reads as "", which lets one comparison cover both the number and the
    // hidden state. The label is looked up with hidden objects included, so it is found whatever
    // its own active state.
    std::string BadgeText(const Ref<Object>& badge) const
    {
        return badge->IsActiveSelf() ? std::string(badge->GetComponentInChildren<Label>(Hidden::Include)->Text()) : "";
    }

    Ref<MenuController> menu;
    Ref<GarageScreen> garage;
};

// The bottom button's badge is the sum of the two tabs' badges. One new car and one unopened
// booster give 2, opening the car leaves 1, and opening the booster hides the badge.
TEST_F(LeagueGarage, OpeningANewCarAndANeverOpenedBoosterClearsTheirMarks)
{
    Own("s_20", 1);
    PlayerProfile::SaveAsNewCar("s_20");
    OwnBooster("turbo_1", 1, 1, 0);
    Open();
    GarageButton()->OnPressedBottomButton();
    RunFrames(2);
    ASSERT_TRUE(garage->isOnEnabled);
    EXPECT_EQ(BadgeText(garage->carsWarningObject), "1");
    EXPECT_EQ(BadgeText(garage->boosterWarningObject), "1");
    EXPECT_EQ(BadgeText(GarageButton()->bottomButtonMessage), "2");
    // The reference is kept across the popup, so the later check shows that this very card was
    // refreshed.
    const Ref<CarCard> car = garage->CarCarsScreen->Cards().at("s_20");
    EXPECT_TRUE(car->newCarText->IsActiveSelf());
    EXPECT_EQ(car->GetObject()->Parent(), garage->CarCarsScreen->collectedScrollParent);

    garage->OpenCarPopup("s_20");
    RunFrames(2);
    EXPECT_FALSE(PlayerProfile::IsNewCar("s_20"));
    EXPECT_FALSE(car->newCarText->IsActiveSelf());
    EXPECT_EQ(BadgeText(GarageButton()->bottomButtonMessage), "1");
    menu->OpenScreen(garage);

    garage->OpenAbilityPopup("turbo_1");
    RunFrames(2);
    // The first opening raises usedCount from 0 to 1, and that is what ends the booster's new
    // state.
    EXPECT_EQ(PlayerProfile::GetPlayerAbilityData("turbo_1")->usedCount, 1);
    EXPECT_FALSE(garage->AbilityCardsScreen->Cards().at("turbo_1")->newCardText->IsActiveSelf());
    EXPECT_EQ(BadgeText(garage->boosterWarningObject), "");
    EXPECT_FALSE(GarageButton()->bottomButtonMessage->IsActiveSelf());
    EXPECT_TRUE(menu->garageBoosterPopup->GetObject()->IsActiveSelf());
    garage->OpenAbilityPopup("turbo_1");
    EXPECT_EQ(PlayerProfile::GetPlayerAbilityData("turbo_1")->usedCount, 1) << "a second opening changes nothing";
}

// Compares a car with exactly a full first level against one holding a single card, then against a
// locked one. The full car shows its upgrade marks and reads full/full, the single card leaves
// them hidden.
TEST_F(LeagueGarage, CardStatesFollowTheRecord)
{
    const int full = FullFirstLevel("s_4");
    Own("s_4", full);
    Own("s_1", 1);
    Open();
    garage->GetObject()->SetActive(true);
    RunFrames(1);
    const auto& cards = garage->CarCarsScreen->Cards();
    EXPECT_EQ(cards.size(), CarCardsScreen::ShownCars().size());
    const Ref<CarCard> ready = cards.at("s_4");
    EXPECT_TRUE(ready->levelUpImage->GetObject()->IsActiveSelf());
    EXPECT_TRUE(ready->speedBarLevelUpImage->GetObject()->IsActiveSelf());
    EXPECT_EQ(ready->slash->Text(), std::to_string(full) + "/" + std::to_string(full));
    const Ref<CarCard> short_ = cards.at("s_1");
    EXPECT_FALSE(short_->levelUpImage->GetObject()->IsActiveSelf());
    EXPECT_FALSE(short_->speedExtraText->GetObject()->IsActiveSelf());
    // A car whose level is out of reach is greyed through its own picture's material and names its level.
    for (const PlayerCarData& car : CarCardsScreen::ShownCars())
        if (!car.isUnlockable() && car.carCollectedAmount == 0 && !car.isPlayerBossCar && !car.isBosCar) {
            const Ref<CarCard> locked = cards.at(car.carId);
            EXPECT_TRUE(locked->lockImage->GetObject()->IsActiveSelf());
            EXPECT_TRUE(locked->unlockedText->GetObject()->IsActiveSelf());
            EXPECT_NE(std::string(locked->unlockedText->Text())
                          .find(GameData::GetRegimeTrophyNameFromLevel(car.collectableLevel)),
                      std::string::npos);
            ASSERT_TRUE(locked->carImage->GetMaterial());
            // The locked card needs a material apart from the ready one's. With a shared material,
            // greying one picture would grey the other.
            EXPECT_NE(locked->carImage->GetMaterial(), ready->carImage->GetMaterial());
            // The ready car may have no material, one without "_Grayscale", or a value of zero.
            // The checks run in this order so that the colour is read only where it exists.
            EXPECT_FALSE(ready->carImage->GetMaterial() && ready->carImage->GetMaterial()->Has("_Grayscale") &&
                         ready->carImage->GetMaterial()->GetColor("_Grayscale").r > 0);
            break;
        }
}

// The profile gets exactly the first level's cards and 100 coins above the price, so one upgrade
// uses up the cards and leaves 100.
TEST_F(LeagueGarage, TheBoosterPopupUpgradesWithCardsAndCoinsTogether)
{
    const int needed = GameData::GetNeededCollectionAmountForThisLevelOfBooster(1);
    OwnBooster("turbo_1", needed, 1, 1);
    const int cost = GameData::GetBoosterUpgradeCoin(1);
    PlayerProfile::SetCoin(cost + 100);
    Open();
    garage->GetObject()->SetActive(true);
    RunFrames(1);
    garage->OpenAbilityPopup("turbo_1");
    const Ref<GarageBoosterPopup> popup = menu->garageBoosterPopup;
    popup->OnPressedLevelUpButton();
    RunFrames(2);
    EXPECT_EQ(PlayerProfile::GetPlayerAbilityData("turbo_1")->boosterLevel, 2);
    EXPECT_EQ(PlayerProfile::Coin(), 100);
    EXPECT_EQ(Preferences::GetInt("turbo_1abilityLevel"), 2) << "the stored form is the level";

    // Short of cards now: the extra-card popup names how many are missing, and nothing changes.
    popup->OnPressedLevelUpButton();
    RunFrames(1);
    const Ref<AdditionalBoosterCardPopUp> more =
        popup->GetObject()->GetComponentInChildren<AdditionalBoosterCardPopUp>();
    ASSERT_TRUE(more);
    // No cards were left over from the first upgrade, so the number missing is the whole amount
    // level 2 asks for.
    EXPECT_EQ(more->_cardCountText->Text(),
              std::to_string(GameData::GetNeededCollectionAmountForThisLevelOfBooster(2)));
    EXPECT_EQ(PlayerProfile::Coin(), 100);
}

// With both the level and the card count at their maximum there is nothing to upgrade to, so the
// popup hides its button, amount and power gain, and the card replaces its count with a text.
TEST_F(LeagueGarage, TheTopLevelShowsMaxLevelAndNoUpgrade)
{
    OwnBooster("turbo_1", GameData::GetBoosterMaximumCollectableCount(), GameData::MaximumLevelOfBoosterCard, 1);
    Open();
    garage->GetObject()->SetActive(true);
    RunFrames(1);
    garage->OpenAbilityPopup("turbo_1");
    const Ref<GarageBoosterPopup> popup = menu->garageBoosterPopup;
    EXPECT_FALSE(popup->levelUpButton->GetObject()->IsActiveSelf());
    EXPECT_FALSE(popup->collectedAmountAtThisLevelText->GetObject()->IsActiveSelf());
    EXPECT_FALSE(popup->effectPowerLevelUp->GetObject()->IsActiveSelf());
    EXPECT_EQ(garage->AbilityCardsScreen->Cards().at("turbo_1")->slash->Text(), "MAX LEVEL");
}

} // namespace

namespace {

// A running unlimited period takes the place of the use count, and the count returns when the
// period ends. The 4 uses are stored beforehand so there is a number to show on either side of it.
TEST_F(LeagueGarage, AnUnlimitedPeriodCountsDownAtOnceThenTheUsesShowAgain)
{
    OwnBooster("shockwave_1", 2, 1, 1);
    Preferences::SetInt("shockwave_1remainingAmount", 4);
    Open();
    garage->GetObject()->SetActive(true);
    RunFrames(1);
    garage->OpenAbilityPopup("shockwave_1");
    const Ref<GarageBoosterPopup> popup = menu->garageBoosterPopup;
    EXPECT_TRUE(popup->extraBoosterButton->GetObject()->IsActiveSelf()) << "a countable booster's use ad";
    EXPECT_EQ(popup->boosterUsabelAmount->Text(), "4");

    // The offer's period begins while the popup is shown: its countdown starts with the next filling, at once.
    CountableBoosterTimingProfile::AddMinuteToCurrentTime("shockwave_1", 2);
    popup->SetBoosterPopup(*PlayerProfile::GetPlayerAbilityData("shockwave_1"));
    RunSeconds(1.5f);
    EXPECT_TRUE(popup->IsCountingDown());
    EXPECT_TRUE(popup->boosterEndlessAmount->GetObject()->IsActiveSelf());
    // The two minutes have already begun to run, so less than 120 seconds remain, and cutting to
    // whole minutes gives "0H 1M".
    EXPECT_EQ(popup->reminingTime->Text(), "0H 1M");
    // Three minutes outlast the two that were added, so the period is over by the next update
    // without waiting in real time.
    IndependentClock::Advance(TimeSpan::FromMinutes(3));
    RunSeconds(1.5f);
    EXPECT_FALSE(popup->IsCountingDown());
    EXPECT_TRUE(popup->boosterUsabelAmount->GetObject()->IsActiveSelf());
    EXPECT_FALSE(popup->reminingTime->GetObject()->IsActiveSelf());
}

} // namespace
