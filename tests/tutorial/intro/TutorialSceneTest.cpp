/*
 * Plays the scripted first race in its real scene, from the name box to the choice of the first
 * car. The fixture prepares the profile and loads the scene; a test then waits for the name box,
 * where time stands still, and confirms a name to let the scene go on. From there the tests
 * trigger the car choice, the skip or the rocket themselves instead of waiting for them, and read
 * the outcome from the scene, the profile and the stored preferences.
 */
#include "core/profile/EndGameRewardData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/base/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "race/flow/GameController.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "support/GameScreen.h"
#include "tutorial/firstcar/SelectYourFirstCarMessageEventView.h"
#include "tutorial/firstcar/SelectableCarCard.h"
#include "tutorial/intro/NewTutorialSpeech.h"
#include "tutorial/intro/Tutorial.h"
#include "tutorial/intro/TutorialCamera.h"
#include "tutorial/intro/TutorialNamePopup.h"
#include "tutorial/intro/TutorialTimeline.h"
#include "tutorial/intro/TutorialTimelineController.h"
#include "vehicles/physics/CarController.h"

namespace {

constexpr const char* OfferedName = "ID123456";

/// The scene of the scripted first race, as the menu's first part leaves the profile for it.
class TutorialScene : public testing::Test, protected GameScreen {
protected:
    // The name, the coins and the tutorial flag have to be in place before the scene loads, as its
    // name box shows the stored name. The popup is still hidden at that point, so the search has
    // to include hidden objects.
    TutorialScene()
    {
        PlayerProfile::SetNickNameWithId(OfferedName);
        PlayerProfile::SetCoin(500);
        RaceSettings::SetIsTutorial(true);
        Scenes::LoadNow("Tutorial");
        controller = TutorialTimelineController::Instance();
        popup = Scenes::Find<TutorialNamePopup>(Hidden::Include);
    }

    bool NameBoxShown() const { return controller->nameInputBox->IsActiveInHierarchy(); }
    void UntilNameBox() const
    {
        ASSERT_TRUE(RunUntil([this] { return NameBoxShown(); }, 15));
    }

    // Fills the field and calls the popup directly, without the keyboard or a button. The box is
    // open or closed by the next frame, which also runs while time is stopped.
    void Confirm(const std::string& name) const
    {
        popup->nameText->SetText(name);
        popup->ConfirmName();
        RunFrames(1);
    }

    // Empty until the choice is offered, so a test asserts it before using it.
    Ref<SelectYourFirstCarMessageEventView> Choice() const
    {
        return Scenes::Find<SelectYourFirstCarMessageEventView>();
    }

    Ref<TutorialTimelineController> controller;
    Ref<TutorialNamePopup> popup;
};

} // namespace

TEST_F(TutorialScene, TheNameBoxStopsTheSceneRefusesBadNamesAndTakesAGoodOne)
{
    UntilNameBox();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(controller->SkipButton->IsActiveSelf()) << "no skip before the name";
    EXPECT_EQ(popup->nameText->Text(), OfferedName);

    // A blank in a name of the right length fails the check; a name of the wrong length leaves that answer standing.
    for (const char* refused : {"Re x", "AB", "ABCDEFGHI", "Re\nx"}) {
        SCOPED_TRACE(refused);
        Confirm(refused);
        EXPECT_TRUE(NameBoxShown());
        EXPECT_FALSE(popup->_IsValidName);
    }
    // The warning does not follow the stopped game clock: it is visible after 0.6 seconds of
    // frames and gone after 3.1.
    RunSeconds(0.6f);
    EXPECT_GT(popup->nameWarningText->Alpha(), 0.9f) << "the warning shows though time stands still";
    RunSeconds(2.5f);
    EXPECT_EQ(popup->nameWarningText->Alpha(), 0) << "and goes again";

    Confirm("Rex");
    EXPECT_FALSE(NameBoxShown());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(controller->SkipButton->IsActiveSelf());
    EXPECT_EQ(PlayerProfile::RealName(), "Rex");
    EXPECT_EQ(PlayerProfile::NickNameWithId().size(), 13u) << "a fresh prefix of ten before the name";
    EXPECT_EQ(PlayerProfile::CencoredRealName(), "Rex") << "the races after it show the name";
    EXPECT_EQ(popup->namePlate->Text(), "Rex");

    // The greeting that follows the box ends on the name, in colour.
    ASSERT_TRUE(RunUntil([this] { return popup->SpeechBox1->IsActiveAndEnabled(); }, 2));
    RunSeconds(0.3f);
    EXPECT_TRUE(popup->SpeechBox1->speech->Text().ends_with("  <color=#20E5E5>Rex</color>"))
        << popup->SpeechBox1->speech->Text();
}

TEST_F(TutorialScene, TheOfferedNameAlwaysPassesAndLeavesTheGreetingAlone)
{
    UntilNameBox();
    Confirm("Re x");
    // The name the game made up passes as it stands, whatever the last check said.
    Confirm(OfferedName);
    EXPECT_FALSE(NameBoxShown());
    EXPECT_EQ(PlayerProfile::RealName(), OfferedName);
    // Taken before the moment at which a name would be added; a second later that moment has
    // passed, and the same text shows that none was.
    const std::string greeting = popup->SpeechBox1->speech->Text();
    RunSeconds(1);
    EXPECT_EQ(popup->SpeechBox1->speech->Text(), greeting);
    EXPECT_FALSE(popup->SpeechBox1->hasPlayerName);
}

TEST_F(TutorialScene, TheChoiceOfTheFirstCarBooksTheTutorialOnceAndGivesAllThreeCars)
{
    UntilNameBox();
    Confirm("Rex");
    // Given by hand, so the test need not wait for the timeline to reach the offer.
    controller->CarSelectionSignal();
    RunFrames(1);
    const auto view = Choice();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->keyValuePairs.size(), 3u);
    EXPECT_FALSE(view->doneButton->GetComponent<Button>()->IsInteractable()) << "done waits for a car";

    view->HandleSelected(view->selectableCarCards[1]);
    view->OnPressedDone();
    // Done is pressed twice and the signal given twice, since rewards and cards must not be handed
    // out again. The counts below stay at one card for each car, one opened skin and one view.
    view->OnPressedDone();
    controller->CarSelectionSignal();
    RunFrames(1);

    EXPECT_EQ(Scenes::FindAll<SelectYourFirstCarMessageEventView>().size(), 1u) << "the choice is offered once";
    EXPECT_EQ(PlayerProfile::SelectedFirstCarId(), "s_70");
    for (const std::string& id : GameData::selectableThreeCars) {
        SCOPED_TRACE(id);
        const PlayerCarData car = *PlayerProfile::GetPlayerCarData(id);
        EXPECT_EQ(car.carCollectedAmount, 1) << "one card, however often done is pressed";
        // The skin is given by its place in the car's own list, so the expected id is looked up
        // through the same index; at() throws if the index lies outside the list.
        const std::string skin =
            GameData::RequiredCar(id)->carSkins.at(size_t(TutorialTimelineController::FirstCarSkinIndex(id))).skinId;
        EXPECT_EQ(car.currentSkinId, skin);
        EXPECT_EQ(std::ranges::count(car.openedSkinIds, skin), 1);
    }
    EXPECT_EQ(Preferences::GetString("GameTutorialCompleted"), "Yes");
    EXPECT_EQ(Preferences::GetString("IsFirstOpenGame"), "No");
    EXPECT_EQ(PlayerProfile::Coin(), 0) << "the first part's 500 coins do not stay";
    EXPECT_EQ(PlayerProfile::MemoryCoin(), 0);
    EXPECT_EQ(PlayerProfile::PerfectLaunchBoosterCount(), 3);
    EXPECT_EQ(PlayerProfile::InstantBoosterCount(), 3);
    // The 2000 coins are not in the purse, which is at zero: they wait as JSON in the preferences.
    // Calling value() throws if the text does not parse.
    const EndGameRewardData booked =
        Json::Parse<EndGameRewardData>(Preferences::GetString("EndGameRewardData")).value();
    EXPECT_EQ(booked.coinAmount, 2000);
    EXPECT_EQ(booked.starCount, 3);
    EXPECT_EQ(booked.diamondAmount, 0);
    EXPECT_FALSE(PlayerProfile::ShowSelectedFirstCar());
    EXPECT_FALSE(RaceSettings::IsTutorial());
    EXPECT_TRUE(GameController::IsRaceAfterTutorial);
    EXPECT_EQ(RaceSetupSettings::selectedCarId, "s_70") << "the race after it is the chosen car's";
}

TEST_F(TutorialScene, TheSkipGoesStraightToTheChoiceOnAClearScreen)
{
    UntilNameBox();
    Confirm("Rex");
    // Skipped in the middle of the rocket's slow motion.
    controller->TutorialInstance->ChangeTimescale(0.35f);
    RunSeconds(0.5f);
    Tap("SkipTutorial");
    RunSeconds(1);
    ASSERT_TRUE(Choice()) << "the choice comes at once";
    const Tutorial& intro = *controller->TutorialInstance;
    EXPECT_FALSE(controller->TutorialCanvas->IsActiveSelf());
    EXPECT_FALSE(intro.TutorialCamera->IsActiveSelf());
    for (const Ref<CarController>& car : intro._cars)
        EXPECT_FALSE(car->GetObject()->IsActiveSelf());
    // The skip has to undo the 0.35 set above, or the choice would run in slow motion.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Scenes::Find<TutorialTimeline>()->IsStopped());

    // The timeline's own offer would have come later; the skip has stopped it.
    RunSeconds(25);
    EXPECT_EQ(Scenes::FindAll<SelectYourFirstCarMessageEventView>().size(), 1u);
}

TEST_F(TutorialScene, TheRocketsHitThrowsTheBurntCarAheadWithItsWheelsOffAndShakesTheCamera)
{
    UntilNameBox();
    Confirm("Rex");
    Tutorial& intro = *controller->TutorialInstance;
    const Ref<CarController> relic = intro.Relic;
    // Fetched while the double is still hidden; the later check needs this very wheel after it has
    // flown off.
    const Ref<Object> wheel = intro.ExplodingRelic->Find("WheelFL");
    intro.FireRocket(0);
    ASSERT_TRUE(RunUntil([&] { return intro.ExplodingRelic->IsActiveSelf(); }, 3)) << "the rocket reaches the car";
    EXPECT_FALSE(relic->GetObject()->IsActiveSelf()) << "its exploding double takes its place";
    // The start of the throw. A good 0.6 seconds later the car must be more than 1 higher, and
    // after another 1.5 seconds more than 30 further along z.
    const Vec3 hitAt = intro.ExplodingRelic->Position();
    RunFrames(2);
    EXPECT_TRUE(controller->tutorialCamera->CameraShaking);
    RunSeconds(0.6f);
    EXPECT_FALSE(wheel->IsActiveSelf()) << "the wheels fly off and are gone";
    EXPECT_GT(intro.ExplodingRelic->Position().y, hitAt.y + 1) << "thrown up";
    RunSeconds(1.5f);
    EXPECT_GT(intro.ExplodingRelic->Position().z, hitAt.z + 30) << "and ahead";
}
