/*
 * Runs the game's menu scene inside a test harness and checks the car showroom by calling its
 * screen handlers and reading what they leave behind. A test writes a profile into the
 * preferences, loads the menu, brings the showroom up on a car, calls a handler, lets frames run,
 * and then compares the screen's widgets, the stage's objects and the stored record. The shared
 * references are empty until the menu has been opened, so that call comes before any use of them.
 * A second fixture prepares the mode in which a car is picked for a race or an event. The first
 * group of checks needs no scene and pins plain static rules.
 */
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/events/EventData.h"
#include "data/leagues/Leagues.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiQuery.h"
#include "events/EventRaceProfile.h"
#include "events/EventStartScreen.h"
#include "garage/FreeCards.h"
#include "garage/league/GarageBadges.h"
#include "garage/league/GarageScreen.h"
#include "garage/setup/RaceSetupScreen.h"
#include "garage/setup/SelectedCarTab.h"
#include "garage/showroom/GarageCamera.h"
#include "garage/showroom/LockedCarGarageButton.h"
#include "garage/showroom/PaintObjectView.h"
#include "garage/showroom/ShowRoomScreen.h"
#include "garage/showroom/ShowroomController.h"
#include "garage/showroom/SkinObjectView.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/home/RegimeSelect.h"
#include "menu/home/RegimeUI.h"
#include "menu/popups/ShortagePopups.h"
#include "online/ads/AdvertisementController.h"
#include "online/ads/AdvertisementPopup.h"
#include "race/flow/GameController.h"
#include "race/setup/RaceProfile.h"
#include "race/setup/RaceSetupSettings.h"
#include "rewards/gifts/CollectionRewardsPopup.h"
#include "support/GameScreen.h"
#include "support/Harness.h"
#include "tutorial/hand/TutorialHand.h"

#include <algorithm>

namespace {

TEST(ShowroomRules, FreeCardsNeededCardsAndLayouts)
{
    // Each triple is cards collected, the maximum, and the cards one ad should give. Together they
    // pin the smaller of 2 and the room left, never below zero: 18 of 20 still gives 2, 19 of 20
    // gives 1, and 25 of 20 gives 0 rather than -5.
    const std::tuple<int, int, int> offers[]{{10, 20, 2}, {18, 20, 2}, {19, 20, 1}, {20, 20, 0}, {25, 20, 0}};
    for (const auto& [collected, maximum, offer] : offers)
        EXPECT_EQ(FreeCardsForAd(collected, maximum), offer) << collected << " of " << maximum;

    // The placeholder is swapped for the number in its colour tag, and "card" gains an s for 3 but
    // not for 1. The wording outside the placeholder must come through untouched.
    const std::string text = "You need key_NeededCardCount more card to upgrade";
    EXPECT_EQ(ShowRoomScreen::NeededCardText(text, 3), "You need <color=#20E5E5>3</color> more cards to upgrade");
    EXPECT_EQ(ShowRoomScreen::NeededCardText(text, 1), "You need <color=#20E5E5>1</color> more card to upgrade");
    EXPECT_EQ(ShowRoomScreen::NeededCardText("cards: key_NeededCardCount", 2), "cards: <color=#20E5E5>2</color>")
        << "a text that already says cards keeps one s";

    EXPECT_EQ(ShowRoomScreen::Dotless("Big Rattle Mini"), "B\u0131g Rattle M\u0131n\u0131");

    // Aspect is height over width, then the two flags expected. 4:3 and 1.6 are both short and
    // mid, 16:9 (about 1.78) is mid alone, and 1.8 is already neither, so the bound of the mid
    // layout is exclusive.
    const std::tuple<float, bool, bool> layouts[]{{4.f / 3, true, true},
                                                  {16.f / 9, false, true},
                                                  {19.5f / 9, false, false},
                                                  {1.6f, true, true},
                                                  {1.8f, false, false}};
    for (const auto& [aspect, shortScreen, midScreen] : layouts) {
        EXPECT_EQ(ShowRoomScreen::LayoutFor(aspect).shortScreen, shortScreen) << aspect;
        EXPECT_EQ(ShowRoomScreen::LayoutFor(aspect).midScreen, midScreen) << aspect;
    }
}

// Holds the references the tests work through. They are filled in Open, so a test that touches one
// before calling it has an empty reference.
class Showroom : public testing::Test, protected GameScreen {
protected:
    // Loads the menu and looks up the screens and the stage. It returns void because a failing
    // ASSERT_TRUE ends the function with a bare return, which also means that it ends this
    // function and not the calling test.
    void Open()
    {
        // Both preferences are written before the scene loads, so they are in place when its
        // start-up code runs. Keys are matched by their exact letters, odd spelling included.
        Preferences::SetInt("isFramteRateMessageShow", 1);
        Preferences::SetString("IsFirstOpenGame", "No");
        Scenes::LoadNow("MenuScene");
        // The start scene's probes, which the menu alone does not run, let rewarded ads play.
        GameController::haveInternet = true;
        AdvertisementController::Instance();
        // The lookups below wait for two seconds of frames, so the menu's screens have had time to
        // come up.
        RunSeconds(2);
        menu = MenuController::Instance();
        showroom = menu->FindScreen<ShowRoomScreen>();
        garage = menu->FindScreen<GarageScreen>();
        stage = ShowroomController::Instance();
        ASSERT_TRUE(showroom && garage && stage);
    }

    // Writes a car straight into the stored form, under keys made of the id and a suffix, such as
    // "s_4carCollected". The values replace what was there: a second call sets the card count anew
    // rather than adding to it, and puts the level back to 1 unless one is passed.
    static void Own(const std::string& car, int cards, int level = 1)
    {
        Preferences::SetString(car + "carId", car);
        Preferences::SetInt(car + "carCollected", cards);
        Preferences::SetInt(car + "Level", level);
        Preferences::SetFloat(car + "levelconfigMultiplier", 1);
    }

    // Returns a copy, so a record taken before an action keeps its old values for comparison with
    // one taken after. The lookup's result is dereferenced unchecked, hence the id must be one the
    // profile knows.
    static PlayerCarData Record(const std::string& car) { return *PlayerProfile::GetPlayerCarData(car); }

    /// The showroom on a car as the garage opens it, with the whole roster to walk through.
    void ShowFromGarage(const std::string& car)
    {
        // The garage is opened first so that it is the screen the showroom later returns to. The
        // second of frames at the end gives the car time to come to rest before a test looks at
        // it.
        menu->OpenScreen(garage);
        RunFrames(2);
        garage->OpenCarPopup(car);
        RunSeconds(1);
    }

    // Searches beneath the showroom's own object, so a popup raised elsewhere in the menu is not
    // found. The result can be empty, which is why callers test it before use.
    template <class Popup>
    Ref<Popup> PopupOf() const
    {
        return showroom->GetObject()->GetComponentInChildren<Popup>();
    }

    Ref<MenuController> menu;
    Ref<ShowRoomScreen> showroom;
    Ref<GarageScreen> garage;
    Ref<ShowroomController> stage;
};

// The home card's car is dressed as the showroom dresses it: a skin with a livery shows the livery.
TEST_F(Showroom, TheHomeCarWearsItsSkinsLivery)
{
    Own("s_4", 1);
    Open();
    const Ref<RegimeUI> card = menu->FindScreen<PlayScreen>()->regimeSelect->GetComponent<RegimeUI>();
    ASSERT_TRUE(card);
    PlayerCarData car = Record(RegimeUI::currentCarId);
    const auto& skins = GameData::RequiredCar(car.carId)->carSkins;
    // Takes the first skin that is not the factory one, so the test does not depend on a
    // particular livery's name. The check below stops the test if the car has none, before the
    // iterator is dereferenced.
    const auto livery = std::ranges::find_if(skins, [](const CarSkin& skin) { return skin.skinId != "default"; });
    ASSERT_NE(livery, skins.end());
    // The skin is both added to the opened ones and made current, as a skin the player owns and
    // wears would be. The record is a local copy, so nothing changes in the profile until it is
    // saved, and the card is refreshed after that.
    car.openedSkinIds.push_back(livery->skinId);
    car.currentSkinId = livery->skinId;
    PlayerProfile::SavePlayerCarData(car, false);
    card->SetCarUI();
    RunFrames(1);
    // The livery is found by name: the car's object has a descendant called after the skin id.
    // Finding it is not enough, since it could be present but switched off.
    const Ref<Object> shown = card->currentCarObject->FindDescendant(livery->skinId);
    ASSERT_TRUE(shown) << livery->skinId;
    EXPECT_TRUE(shown->IsActiveSelf());
}

TEST_F(Showroom, AnUpgradeTakesTheLevelsPriceAndGrowsTheCar)
{
    // The need is read from the car's default record before the menu opens, so the stored count
    // meets the first level's need exactly, with no card to spare.
    const int needed = PlayerProfile::GetDefaultPlayerCarData("s_4")->NeededCurrentLevelPassAmountOfCard();
    Own("s_4", needed);
    Open();
    const PlayerCarData before = Record("s_4");
    const int cost = GameData::GetCarUpgradCoin(before.CarLevelView());
    // Ten coins over the price: the 10 left at the end show that the price was taken once and in
    // full.
    PlayerProfile::SetCoin(cost + 10);
    ShowFromGarage("s_4");
    ASSERT_TRUE(showroom->carLevelUpButton->GetObject()->IsActiveSelf());
    EXPECT_FALSE(showroom->greyButton->IsActiveSelf());
    EXPECT_TRUE(showroom->newNewlEvelupSpped->GetObject()->IsActiveSelf()) << "the next level's gains";

    showroom->OnPressedLevelUpButton();
    RunFrames(2);
    const PlayerCarData after = Record("s_4");
    EXPECT_EQ(after.carLevel, before.carLevel + 1);
    EXPECT_FLOAT_EQ(before.levelConfigMultiplier, 1);
    // Going from 1 to 1.1 is one level's growth. A single upgrade from 1 cannot tell adding 0.1
    // from multiplying by 1.1, so this does not settle which of the two is used.
    EXPECT_FLOAT_EQ(after.levelConfigMultiplier, 1.1f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("s_4levelconfigMultiplier"), 1.1f);
    EXPECT_EQ(after.carCollectedAmount, needed) << "cards are not spent";
    EXPECT_EQ(PlayerProfile::Coin(), 10);
    EXPECT_EQ(Preferences::GetInt("s_4Level"), before.carLevel + 1) << "the stored form";
    EXPECT_TRUE(PlayerProfile::IsCarUpgradedNew("s_4"));
    // The index is cast to an unsigned type and read with at, so a negative or too large index
    // throws instead of reading outside the colours.
    EXPECT_EQ(stage->rarityColors.at(size_t(stage->UpgradeColorIndex())), stage->upgradeParticle.front()->startColor)
        << "the burst in the car's rarity colour";
}

TEST_F(Showroom, ShortOfCardsOrCoinsTheUpgradeAsksAndChangesNothing)
{
    Own("s_4", 1);
    Open();
    ShowFromGarage("s_4");
    const PlayerCarData before = Record("s_4");
    // One card is below the need, so the press should raise the card popup and leave the record
    // alone.
    showroom->OnPressedLevelUpButton();
    RunFrames(2);
    const Ref<NeedCardPopup> need = PopupOf<NeedCardPopup>();
    ASSERT_TRUE(need);
    // The popup names the cards still missing at this level, not the total need: with a need of 10
    // and 1 collected it would say 9. The search includes the colour tag, so a stray digit
    // elsewhere in the text cannot match.
    const int missing = before.NeededCurrentLevelPassAmountOfCard() - before.CollectedAmountAtThisLevel();
    EXPECT_NE(std::string(need->_descriptionText->Text()).find(fmt::format("<color=#20E5E5>{}</color>", missing)),
              std::string::npos);
    // The card popup is closed before the second press, so the next one starts from a clear
    // screen.
    need->HandlePressedExit();
    RunFrames(2);

    // Enough cards, ten coins short: the coin ad, and after it the coins, but no upgrade.
    Own("s_4", before.NeededCurrentLevelPassAmountOfCard());
    // The price is worked out from the record taken earlier, which still holds because the refused
    // press left the level as it was.
    const int cost = GameData::GetCarUpgradCoin(before.CarLevelView());
    PlayerProfile::SetCoin(cost - 10);
    showroom->OnPressedLevelUpButton();
    RunFrames(2);
    const Ref<AdvertisementPopup> ad = PopupOf<AdvertisementPopup>();
    ASSERT_TRUE(ad);
    // Fires the popup's own callback in place of a touch on its button. The second of frames that
    // follows lets the ad run and pay out.
    ad->OnPressedWatchAd.SafeInvoke();
    RunSeconds(1);
    EXPECT_EQ(PlayerProfile::Coin(), cost - 10 + ShowRoomScreen::CoinAdReward);
    EXPECT_EQ(Record("s_4").carLevel, before.carLevel);
}

// The free cards' button stands low beside the level: a press reaches past it to a finger's height on a phone.
TEST_F(Showroom, TheFreeCardsButtonTakesAFingerOnAPhone)
{
    Own("s_4", 1);
    Open();
    ShowFromGarage("s_4");
    // The size changes while the showroom is already open, so the button's reach has to follow a
    // resize. The parameterised test below sets the size before the menu loads instead.
    Display::SetSize(720, 1280);
    RunFrames(2);
    EXPECT_TRUE(TakesAFinger("FreeCardsButton"));
}

// The skins and paint switch stood as two buttons of 68 in a column: they are a finger high now, one over the other.
// The paint job tab and a skin's buy button are drawn lower and reach past themselves. Below 1.8 the skin list
// stands higher, and the tab must still keep clear of it.
class ShowroomOnAPhone : public Showroom, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ShowroomOnAPhone, TheSkinsAndPaintButtonsTakeAFinger)
{
    const auto [width, height] = GetParam();
    // Set before the scene loads, so the showroom is laid out for this size from the start.
    Display::SetSize(width, height);
    Own("s_4", 1);
    Open();
    ShowFromGarage("s_4");
    RunFrames(2);
    for (const char* name : {"SkinButton", "PaintButton", "PaintJobTab", "SkinBuyButton"})
        EXPECT_TRUE(TakesAFinger(name)) << name;
}

// The two sizes fall on either side of the 1.8 bound: 1280 / 720 is about 1.78 and gets the mid
// layout, while 2340 / 1080 is about 2.17 and does not.
INSTANTIATE_TEST_SUITE_P(Sizes, ShowroomOnAPhone, testing::Values(std::pair{720, 1280}, std::pair{1080, 2340}));

// Goes through four ways in, one after another in the same menu, so state left by one visit would
// show up in the next.
TEST_F(Showroom, ClosingReturnsToWhereItWasOpenedFrom)
{
    Own("s_4", 1);
    Own("s_20", 1);
    Open();
    const Ref<PlayScreen> play = menu->FindScreen<PlayScreen>();

    ShowFromGarage("s_4");
    showroom->OnPressedExitButton();
    RunFrames(1);
    EXPECT_EQ(menu->currentBaseScreen, Ref<BaseScreen>(garage));

    // The home card's current car is a static value, set here by hand so that the menu's own
    // garage button opens the showroom on s_20.
    RegimeUI::currentCarId = "s_20";
    menu->OnPressedCarGarageScreen();
    RunFrames(1);
    EXPECT_FALSE(showroom->leftButton->GetObject()->IsActiveSelf()) << "the home car's showroom has no arrows";
    showroom->OnPressedExitButton();
    RunFrames(1);
    EXPECT_EQ(menu->currentBaseScreen, Ref<BaseScreen>(play));

    // Sent back to the shop once, the next opener's close does not go there.
    showroom->shopScreenEnter = true;
    ShowFromGarage("s_4");
    // Leaves by opening another screen rather than with the exit button. The flag has to be gone
    // by now, whether the opening or the leaving cleared it.
    menu->OpenScreen(play);
    RunFrames(1);
    EXPECT_FALSE(showroom->shopScreenEnter);

    // The race set-up's look shows it directly, with nowhere to return to: it closes to the play tab.
    showroom->SetPopupCar(Record("s_20"));
    // Switched on directly, without the menu's OpenScreen, so no opener has named a screen to
    // return to. The car has to be set beforehand.
    showroom->SetActive(true);
    RunFrames(2);
    showroom->OnPressedExitButton();
    RunFrames(1);
    EXPECT_EQ(menu->currentBaseScreen, Ref<BaseScreen>(play));
    EXPECT_FALSE(showroom->GetObject()->IsActiveSelf());
}

TEST_F(Showroom, TheLockedCarButtonShowsItsCarAloneForTheRaceSetUp)
{
    Own("s_9", 1);
    // Marks the car as new so that the button's press has a mark to clear.
    PlayerProfile::SaveAsNewCar("s_9");
    Open();
    // The button is built here rather than found in the scene, so its car id must be filled in
    // before the press that reads it.
    const Ref<LockedCarGarageButton> button = menu->gamepPlayScreen->AddComponent<LockedCarGarageButton>();
    button->carId = "s_9";
    button->OnPressedLockedCarSelectPopup();
    RunFrames(2);
    EXPECT_FALSE(PlayerProfile::IsNewCar("s_9"));
    EXPECT_EQ(showroom->currentId, "s_9");
    EXPECT_EQ(showroom->targetScreen, Ref<BaseScreen>(menu->FindScreen<RaceSetupScreen>()));
    ASSERT_EQ(showroom->littleCarsPairs.size(), 1u) << "its car alone in the car list";
    EXPECT_EQ(showroom->littleCarsPairs.front().first.carId, "s_9");
    EXPECT_FALSE(showroom->leftButton->GetObject()->IsActiveSelf());
    EXPECT_FALSE(showroom->rightButton->GetObject()->IsActiveSelf());
    EXPECT_FALSE(showroom->installedPerkButton->GetObject()->IsActiveSelf()) << "outside select mode, no car list tab";
}

TEST_F(Showroom, TheArrowsWalkTheirListAndSlideTheCarIn)
{
    Own("s_4", 1);
    Open();
    // The list is set by hand with the starting car in the middle, so both arrows have somewhere
    // to go. Only s_4 is owned, which shows that the walk does not depend on owning a car.
    showroom->selectableCarsIds = {"s_20", "s_4", "s_1"};
    showroom->currentPlayerCarData = Record("s_4");
    menu->OpenScreen(showroom);
    RunFrames(2);
    EXPECT_TRUE(showroom->leftButton->GetObject()->IsActiveSelf());
    EXPECT_TRUE(showroom->rightButton->GetObject()->IsActiveSelf());

    // One press and what should follow: the car shown, which arrows remain, and the z at which the
    // new car enters. A z of 0 marks a press that changes nothing.
    struct Step {
        bool right;
        std::string shown;
        bool left, rightShown;
        float enteringZ;
    };
    // From s_4 a right press reaches s_1, the last, and the right arrow goes. Two left presses
    // lead through s_4 to s_20, the first, and the left arrow goes. The fourth press calls the
    // handler although its arrow is hidden, and must stay put. Cars come in from the negative side
    // going right and from the positive side going left.
    const Step steps[]{{true, "s_1", true, false, -ShowroomController::SlideDistance},
                       {false, "s_4", true, true, ShowroomController::SlideDistance},
                       {false, "s_20", false, true, ShowroomController::SlideDistance},
                       {false, "s_20", false, true, 0}};
    for (const Step& step : steps) {
        const Ref<Object> before = stage->currentCarObject;
        step.right ? showroom->OnPressedRightButton() : showroom->OnPressedLeftButton();
        EXPECT_EQ(showroom->currentId, step.shown);
        EXPECT_EQ(showroom->leftButton->GetObject()->IsActiveSelf(), step.left) << step.shown;
        EXPECT_EQ(showroom->rightButton->GetObject()->IsActiveSelf(), step.rightShown) << step.shown;
        if (step.enteringZ != 0) {
            ASSERT_NE(stage->currentCarObject, before);
            // Read straight after the press with no frame run, so the car must still be near its
            // entry point.
            EXPECT_NEAR(stage->currentCarObject->LocalPosition().z, step.enteringZ, 0.5f) << "it enters from there";
            // Waits slightly longer than the slide, so the car is at rest before this check and
            // before the next press.
            RunSeconds(ShowroomController::SlideTime + 0.1f);
            EXPECT_NEAR(stage->currentCarObject->LocalPosition().z, 0, 0.01f) << "and comes to rest on the stand";
        } else {
            EXPECT_EQ(stage->currentCarObject, before) << "the first car goes nowhere";
        }
    }
}

TEST_F(Showroom, FromTheGarageTheArrowsWalkTheWholeRosterInItsOrder)
{
    Open();
    std::vector<std::string> order;
    for (const PlayerCarData& car : GarageOrder(GameData::AllPlayerCarData()))
        order.push_back(car.carId);
    ShowFromGarage(order.front());
    std::vector<std::string> walked{showroom->currentId};
    // The size test ends the loop even if the right arrow never hides: with three cars the walk
    // stops at four entries, and the comparison then fails instead of the test hanging. The comma
    // makes the press come before the id is recorded.
    while (showroom->rightButton->GetObject()->IsActiveSelf() && walked.size() <= order.size())
        showroom->OnPressedRightButton(), walked.push_back(showroom->currentId);
    EXPECT_EQ(walked, order);
}

TEST_F(Showroom, TheNeonTakesTheRarityAndRestartsOnlyForAnotherCar)
{
    Own("s_30", 1);
    Own("s_4", 1);
    Open();
    // Reads the hexagon's own override anew at each call, so the same lambda serves before and
    // after a change.
    const auto hexagonLight = [&] { return stage->neonHexagon->Overrides().GetFloat("_Slider"); };
    ShowFromGarage("s_30");
    // With the second inside ShowFromGarage this makes three seconds, by which time the hexagon
    // must be fully lit.
    RunSeconds(2);
    EXPECT_EQ(Material::Globals().GetColor(ShowroomController::NeonColorProperty), stage->rarityColors.at(2))
        << "an Epic car lights the neon in the Epic colour";
    EXPECT_FLOAT_EQ(hexagonLight(), ShowroomController::FullSlider);
    EXPECT_EQ(stage->UpgradeColorIndex(), 2);

    // A skin shows at once, and the neon runs on.
    const Ref<Object> before = stage->currentCarObject;
    // A skin swaps the car's object for a new one. Its position is compared at once, without a
    // frame between, because a skin must not slide in as another car does.
    stage->SetSkinCurrentCar("stripes");
    EXPECT_NE(stage->currentCarObject, before);
    EXPECT_NEAR(glm::distance(stage->currentCarObject->Position(), stage->carReference->Position()), 0, 0.01f);
    RunFrames(2);
    EXPECT_FLOAT_EQ(hexagonLight(), ShowroomController::FullSlider);

    showroom->OnPressedExitButton();
    ShowFromGarage("s_4");
    // The opening has already run a second, so the hexagon must still be short of full after that
    // second and six frames more.
    RunFrames(6);
    EXPECT_LT(hexagonLight(), ShowroomController::FullSlider) << "another car lights the hexagon again";
    EXPECT_EQ(Material::Globals().GetColor(ShowroomController::NeonColorProperty), stage->rarityColors.at(0));
    EXPECT_EQ(stage->UpgradeColorIndex(), 0);
    // A tube counts as lit only with both values above zero, so either one at zero is enough to
    // pass.
    EXPECT_FALSE(stage->neonLights.front()->Overrides().GetFloat("_EmissionIntensity") > 0 &&
                 stage->neonLights.front()->Overrides().GetFloat("_Slider") > 0)
        << "the first tube never lights";

    showroom->OnPressedExitButton();
    RunFrames(1);
    EXPECT_FALSE(stage->showroomObj->IsActiveSelf());
    EXPECT_TRUE(stage->menuLighting->IsActiveSelf());
}

TEST_F(Showroom, SkinsAreBoughtWithDiamondsAndPreviewedWithoutChange)
{
    Own("s_20", 1);
    Open();
    // Sixty diamonds leave 10 after the stripes, which puts their price at 50. The same 10 is then
    // too little for the racer skin, so one purse covers both outcomes.
    PlayerProfile::SetDiamond(60);
    ShowFromGarage("s_20");
    // The pairs join a skin to its list item. The count is checked first because the next lines
    // index into the list by position.
    ASSERT_EQ(showroom->pairs.size(), 3u);
    const Ref<SkinObjectView> owned = showroom->pairs[0].second, stripes = showroom->pairs[1].second,
                              racer = showroom->pairs[2].second;
    EXPECT_FALSE(owned->buyButton->GetObject()->IsActiveSelf());
    EXPECT_TRUE(stripes->buyButton->GetObject()->IsActiveSelf());
    EXPECT_TRUE(racer->diamondAmountText->GetObject()->IsActiveSelf());

    // A skin not owned is shown on the stand but not stored.
    showroom->OnPressedCarSkinObjectView(racer);
    RunFrames(1);
    EXPECT_EQ(Record("s_20").currentSkinId, "default");

    showroom->OnPressedCarSkinBuyButton(stripes);
    RunFrames(2);
    EXPECT_EQ(PlayerProfile::Diamond(), 10);
    EXPECT_EQ(Record("s_20").currentSkinId, "stripes");
    // Opened skins are stored as their ids joined by a dash, in the order they were opened.
    EXPECT_EQ(Preferences::GetString("s_20carSkin"), "default-stripes");
    EXPECT_FALSE(stripes->buyButton->GetObject()->IsActiveSelf());
    EXPECT_FALSE(stripes->diamondAmountText->GetObject()->IsActiveSelf());

    // Short of diamonds: the need-diamond popup, and nothing bought.
    showroom->OnPressedCarSkinBuyButton(racer);
    RunFrames(1);
    EXPECT_TRUE(PopupOf<NeedDiamondPopup>());
    EXPECT_EQ(PlayerProfile::Diamond(), 10);
    EXPECT_EQ(Record("s_20").openedSkinIds.size(), 2u);
}

TEST_F(Showroom, PaintsAreAppliedOpenedByAdAndRefusedToACarNotCollected)
{
    Own("s_20", 1);
    // Paints 0 and 1 start out open, and the car wears the stripes. That gives the paint below a
    // livery to take off, and leaves paint 2 locked.
    Preferences::SetString("s_20carColors", "0-1");
    Preferences::SetString("s_20currentCarSkin", "stripes");
    Preferences::SetString("s_20carSkin", "default-stripes");
    Open();
    ShowFromGarage("s_20");
    showroom->OnPressedPaintButton();
    const auto& paints = showroom->PaintItems();
    ASSERT_EQ(paints.size(), 4u);
    EXPECT_TRUE(paints[2]->lockImage->GetObject()->IsActiveSelf());
    EXPECT_TRUE(paints[0]->checkImage->GetObject()->IsActiveSelf());

    showroom->OnPressedSetColor(paints[1]);
    RunFrames(2);
    EXPECT_EQ(Record("s_20").currentColorId, "1");
    EXPECT_EQ(Record("s_20").currentSkinId, "default") << "a paint goes on the factory skin";
    EXPECT_TRUE(paints[1]->checkImage->GetObject()->IsActiveSelf());
    EXPECT_FALSE(paints[0]->checkImage->GetObject()->IsActiveSelf());

    // A press on a locked paint runs the ad first, so this needs a second of frames where the open
    // paint needed two frames.
    showroom->OnPressedSetColor(paints[2]);
    RunSeconds(1);
    EXPECT_EQ(Record("s_20").currentColorId, "2") << "opened by the ad, then applied";
    EXPECT_EQ(Preferences::GetString("s_20carColors"), "0-1-2");
    EXPECT_FALSE(paints[2]->lockImage->GetObject()->IsActiveSelf());

    // A car not yet collected: no buy buttons, and a paint only brings the warning.
    showroom->OnPressedExitButton();
    // No cards were written for s_1, so it stands in the garage as a car not yet collected.
    ShowFromGarage("s_1");
    for (const auto& [skin, item] : showroom->pairs)
        EXPECT_FALSE(item->buyButton->GetObject()->IsActiveSelf()) << skin->skinId;
    showroom->OnPressedSetColor(showroom->PaintItems()[1]);
    RunFrames(1);
    EXPECT_TRUE(showroom->insufficientCard->GetObject()->IsActiveSelf());
    // Compared with the car's default record, since an uncollected car has no choice of its own to
    // fall back on.
    EXPECT_EQ(Record("s_1").currentColorId, PlayerProfile::GetDefaultPlayerCarData("s_1")->currentColorId);
    EXPECT_TRUE(showroom->collectFirstText->GetObject()->IsActiveSelf());
    EXPECT_FALSE(showroom->carLevelUpButton->GetObject()->IsActiveSelf());
}

TEST_F(Showroom, FreeCardsAreGrantedInPlaceAtTheCaps)
{
    Own("s_20", 1);
    Open();
    ShowFromGarage("s_20");
    const int maximum = GameData::GetMaximumCollectableAmountOfCarCard(Record("s_20").playerCarRaretiyValue());
    // Cards held before and after a claim. One card gives 3, one short of the maximum gives just 1
    // more, and at the maximum no claim is made.
    const std::pair<int, int> cases[]{{1, 3}, {maximum - 1, maximum}, {maximum, maximum}};
    for (const auto& [cards, after] : cases) {
        // Resets the count for each round, so the cases do not build on one another.
        Own("s_20", cards);
        showroom->CardClaimPopup();
        RunFrames(1);
        const Ref<CollectionRewardsPopup> offer = PopupOf<CollectionRewardsPopup>();
        if (cards == maximum) {
            // The popup may be absent or still be there from an earlier round but switched off;
            // both count as no offer.
            EXPECT_FALSE(offer && offer->GetObject()->IsActiveSelf()) << "nothing is offered at the cap";
            continue;
        }
        ASSERT_TRUE(offer);
        offer->HandlePressedClaim();
        RunSeconds(1);
        EXPECT_EQ(Record("s_20").carCollectedAmount, after) << cards;
    }
    EXPECT_TRUE(showroom->GetObject()->IsActiveSelf());
    EXPECT_EQ(showroom->targetScreen, Ref<BaseScreen>(garage)) << "the grant keeps where the showroom returns to";
    EXPECT_FALSE(showroom->selectableCarsIds.empty()) << "and its arrows";
}

// Adds the steps that put the showroom into select mode, either by hand for a chosen target screen
// or by way of the race set-up.
class ShowroomSelect : public Showroom {
protected:
    /// Select mode as the race set-up's car tab prepares it, started on s_4 among s_4, s_20 and s_1.
    void Select(Ref<BaseScreen> target)
    {
        // The flag, both lists, the starting car and the target are set before the screen opens,
        // since opening reads them. The two lists are filled in step so that they hold the same
        // cars in the same order.
        showroom->selectedCarTabEnter = true;
        for (const char* id : {"s_4", "s_20", "s_1"}) {
            showroom->selectablePlayerCarDatas.push_back(Record(id));
            showroom->selectableCarsIds.push_back(id);
        }
        showroom->currentPlayerCarData = Record("s_4");
        showroom->targetScreen = target;
        showroom->fromBetSelectFirstCar = "s_4";
        // The handler captures this, so it is usable only while the fixture lives.
        showroom->OnCarSelected.Add([this](const PlayerCarData& car) { chosen = car.carId; });
        menu->OpenScreen(showroom);
        // Set after opening, and by the car's name, unlike fromBetSelectFirstCar above, which
        // takes the id.
        showroom->selectedFirstCar = Record("s_4").carName;
        RunFrames(2);
    }

    /// The race set-up of a player before their first league race, once it stands.
    Ref<RaceSetupScreen> OpenSetUp()
    {
        // The race count is written before the menu loads, so the set-up screen sees it when it
        // comes up.
        Preferences::SetInt("RACECOUNT", 1);
        Open();
        menu->SetRaceTypeScreen();
        const Ref<RaceSetupScreen> setUp = menu->FindScreen<RaceSetupScreen>();
        // ASSERT_TRUE cannot be used in a function that returns a value, so a set-up that never
        // appears is only recorded here. Callers assert again before going on.
        EXPECT_TRUE(RunUntil([&] { return setUp->GetObject()->IsActiveInHierarchy(); }, 5));
        RunSeconds(1);
        return setUp;
    }

    std::string chosen;
};

TEST_F(ShowroomSelect, TheRaceSetUpsCarIsChangedThroughTheShowroom)
{
    for (const char* id : {"s_4", "s_20", "s_1"})
        Own(id, 1);
    const Ref<RaceSetupScreen> setUp = OpenSetUp();
    ASSERT_TRUE(setUp->GetObject()->IsActiveInHierarchy());
    const std::string first = RaceSetupSettings::selectedCarId;
    // An ASSERT inside the lambda leaves only the lambda, so it marks the failure but does not
    // stop the test.
    const auto open = [&] {
        setUp->selectedCarTab->OnPressedOpenCarSelectPopup();
        RunFrames(2);
        ASSERT_TRUE(showroom->GetObject()->IsActiveInHierarchy());
    };
    open();
    ASSERT_EQ(showroom->selectableCarsIds.size(), 3u) << "the owned cars that fit the league";
    EXPECT_EQ(showroom->currentId, first);
    EXPECT_TRUE(showroom->carSelectSliderGroup->IsActiveSelf()) << "select mode opens on the car list";
    EXPECT_EQ(showroom->littleCarsPairs.size(), 3u);
    std::vector<int> speeds;
    for (const std::string& id : showroom->selectableCarsIds)
        speeds.push_back(SelectedCarTab::GetSpeedOrder(Record(id)));
    EXPECT_TRUE(std::ranges::is_sorted(speeds)) << "slowest first";

    // Stepping away shows the use button, and stepping back hides it.
    const bool atEnd = showroom->selectableCarsIds.back() == first;
    const auto away = [&] { atEnd ? showroom->OnPressedLeftButton() : showroom->OnPressedRightButton(); };
    const auto back = [&] { atEnd ? showroom->OnPressedRightButton() : showroom->OnPressedLeftButton(); };
    away();
    EXPECT_TRUE(showroom->useButton->GetObject()->IsActiveSelf());
    EXPECT_TRUE(showroom->changedCar);
    const std::string other = showroom->currentId;
    back();
    EXPECT_FALSE(showroom->useButton->GetObject()->IsActiveSelf());
    EXPECT_FALSE(showroom->changedCar);
    // The object itself is compared, not the car id, so rebuilding the same car would fail the
    // check.
    const Ref<Object> shown = stage->currentCarObject;
    for (const auto& [car, item] : showroom->littleCarsPairs)
        if (car.carId == first)
            showroom->OnPressedCarSelectObject(item);
    EXPECT_EQ(stage->currentCarObject, shown) << "the car already shown changes nothing";

    // Closing with another car asks; no keeps the race's car.
    away();
    showroom->OnPressedExitButton();
    EXPECT_TRUE(showroom->sureChangePopup->IsActiveSelf());
    EXPECT_FALSE(showroom->closeButton->GetObject()->IsActiveSelf());
    // The refusal must undo the whole visit: the race keeps its car, the set-up comes back and the
    // showroom goes.
    showroom->OnPressedSureButton(false);
    RunFrames(2);
    EXPECT_EQ(RaceSetupSettings::selectedCarId, first);
    EXPECT_TRUE(SelectedCarTab::warningSignClose);
    EXPECT_FALSE(RaceSetupScreen::goShowRom);
    EXPECT_FALSE(showroom->GetObject()->IsActiveSelf());
    EXPECT_TRUE(setUp->GetObject()->IsActiveSelf());
    // An event with no handlers reads as false. Were the handler to stay, the second visit below
    // would add another beside it.
    EXPECT_FALSE(showroom->OnCarSelected) << "the set-up's handler left with the showroom";

    // Yes makes the shown car the race's.
    open();
    // The race still has its first car after the refusal, so the same step leads to the same other
    // car as before.
    away();
    showroom->OnPressedExitButton();
    showroom->OnPressedSureButton(true);
    RunFrames(2);
    EXPECT_EQ(RaceSetupSettings::selectedCarId, other);
    EXPECT_TRUE(setUp->GetObject()->IsActiveSelf());
}

// The set-up's chooser asks to look at one of its cars: the showroom opens on it, ready to pay for an upgrade and to
// hand the car back to the set-up. The diagnostic it leaves is no error of the game's; an unknown car opens nothing.
TEST_F(ShowroomSelect, TheChoosersCarOpensInTheShowroomWithoutAnError)
{
    for (const char* id : {"s_4", "s_20"})
        Own(id, 1);
    const Ref<RaceSetupScreen> setUp = OpenSetUp();
    ASSERT_TRUE(setUp->GetObject()->IsActiveInHierarchy());

    // An id that names no car must be turned away quietly and leave the showroom closed.
    setUp->HandleCarSelectedPopup("no_such_car");
    RunFrames(2);
    EXPECT_FALSE(showroom->GetObject()->IsActiveSelf());

    setUp->HandleCarSelectedPopup("s_20");
    RunFrames(2);
    // The count is read once, after both calls, so an error logged for the unknown id fails here
    // as well.
    EXPECT_EQ(Log::ErrorCount(), 0);
    ASSERT_TRUE(showroom->GetObject()->IsActiveSelf());
    EXPECT_EQ(showroom->currentId, "s_20");
    EXPECT_TRUE(showroom->openCoin);
    EXPECT_EQ(showroom->fromBetSelectFirstCar, "s_20");
    EXPECT_FALSE(PlayerProfile::IsNewCar("s_20"));
}

TEST_F(ShowroomSelect, RefusedOnTheEventScreenTheEventKeepsItsCar)
{
    for (const char* id : {"s_4", "s_20", "s_1"})
        Own(id, 1);
    Open();
    // An event start tab among the menu's screens, entering an event of a kind that builds no race.
    const Ref<EventStartScreen> event = menu->gamepPlayScreen->AddComponent<EventStartScreen>();
    // The event is left at its default values, while the league is a real one, because its id is
    // the key under which the event's last car is looked up.
    event->targetEvent = std::make_shared<EventData>();
    event->targetEventLeagueData = GameData::GetLeagues()->NormalLeagues().front();
    Select(event);
    // Steps from s_4 to s_20 so that closing has a change to ask about. Refusing it must leave s_4
    // as the league's last car.
    showroom->OnPressedRightButton();
    showroom->OnPressedExitButton();
    showroom->OnPressedSureButton(false);
    EXPECT_EQ(EventRaceProfile::GetLastCarIdOnEventLeague(event->targetEventLeagueData->leagueId), "s_4");
}

TEST_F(Showroom, TheUseHintIsShownOncePerProfile)
{
    Own("s_4", 1);
    Open();
    ShowFromGarage("s_4");
    // Called directly, without entering select mode. The first call stores the mark and adds the
    // hand; the second finds the mark and must not add another.
    showroom->CheckUseButtonTutorial();
    EXPECT_TRUE(PlayerProfile::IsUsedShowRoomUseButton());
    EXPECT_EQ(Preferences::GetInt("isUsedShowRoomUseButton"), 1);
    // Hidden hands are counted too, so one that exists but is not shown cannot slip past the
    // check.
    EXPECT_EQ(showroom->useButton->GetObject()->GetComponentsInChildren<TutorialHand>(Hidden::Include).size(), 1u);
    showroom->CheckUseButtonTutorial();
    EXPECT_EQ(showroom->useButton->GetObject()->GetComponentsInChildren<TutorialHand>(Hidden::Include).size(), 1u);
    RunSeconds(ShowRoomScreen::UseHintTime + 0.2f);
    EXPECT_TRUE(showroom->useButton->GetObject()->GetComponentsInChildren<TutorialHand>(Hidden::Include).empty());
}

TEST_F(Showroom, ADragTurnsTheCarUnlessItBeganOnAButton)
{
    Own("s_4", 1);
    Open();
    ShowFromGarage("s_4");
    const Ref<GarageCamera> rig = stage->showroomObj->GetComponentInChildren<GarageCamera>();
    ASSERT_TRUE(rig);
    const auto yaw = [&] { return rig->GetObject()->LocalEulerAngles().y; };
    // Moves in ten equal steps with a frame after each, so the camera sees a continuous drag: a dx
    // of 100 arrives as ten moves of 10.
    const auto drag = [](Vec2 from, float dx) {
        InputFeed::FingerDown(from);
        RunFrames(1);
        for (int i = 1; i <= 10; ++i) {
            InputFeed::FingerMove(from + Vec2{dx * float(i) / 10, 0});
            RunFrames(1);
        }
        InputFeed::FingerUp();
        RunFrames(1);
    };
    const Vec2 middle = Display::Size() * 0.5f;
    // The first drag proves nothing if a widget lies under the finger, so the middle must be free
    // before it starts.
    ASSERT_FALSE(UiQuery::HitAt(middle)) << "the stage is clear in the middle";
    const float start = yaw();
    drag(middle, 100);
    // A drag of 100 turns the camera by 50 degrees, half a degree for each unit. The direction is
    // left open by the absolute value.
    EXPECT_NEAR(std::abs(yaw() - start), 50, 0.5f);

    const float turned = yaw();
    // Asks for a point where the button can really be hit, since its centre might be covered. The
    // result is optional and is checked before it is dereferenced.
    const std::optional<Vec2> onButton = UiQuery::ReachablePoint(*showroom->carLevelUpButton->GetObject());
    ASSERT_TRUE(onButton);
    // At half a degree a unit, 300 would turn the view by 150 degrees. The finger also travels far
    // from where it started, so what counts is where the touch began, not where it goes.
    drag(*onButton, -300);
    EXPECT_NEAR(yaw(), turned, 0.01f) << "a drag that began on a button turns nothing";
}

} // namespace
