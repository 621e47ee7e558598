/*
 * Opens the popup that offers a new player three cars and checks the choice by tap and by key,
 * what it grants, and what happens when the list of cars does not fit the cards. The fixture
 * queues the choice with a second notice behind it, so the tests can see whether the popup has
 * moved on. Selection is read back from the cards' frames, and the outcome from `PlayerProfile`.
 */
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/WelcomeMessages.h"
#include "support/LeagueMenu.h"
#include "tutorial/firstcar/SelectYourFirstCarMessageEventView.h"
#include "tutorial/firstcar/SelectableCarCard.h"

#include <gtest/gtest.h>

namespace {

class FirstCarChoice : public UiFixture {
protected:
    // The message list and the notice counter are static, so both are reset before anything is
    // shown; otherwise an earlier test could leave its messages or its count behind.
    FirstCarChoice()
    {
        NotifyController::messages.clear();
        NextNotice::opened = 0;
        PlayerProfile::SetShowSelectedFirstCar(true);
        Show(R"(<Object name="Panel"><Object id="play" name="PlayButton"/></Object>
                <Object use="Menu/NotifyPopup"><NotifyPopupController playButton="#play"/></Object>)");
        popup = screen->GetComponentInChildren<NotifyPopupController>(Hidden::Include);
        NotifyController::messages = {std::make_shared<SelectYourFirstCarMessageEvent>(),
                                      std::make_shared<NextNotice>()};
        // The messages were queued after the popup was first shown, so it is switched off and on
        // again to open with them.
        popup->SetActive(false);
        popup->SetActive(true);
        RunSeconds(0.5f);
        view = screen->GetComponentInChildren<SelectYourFirstCarMessageEventView>();
    }

    /// Which of the three cards show their frames.
    std::vector<bool> Frames() const
    {
        std::vector<bool> shown;
        for (const auto& card : view->selectableCarCards)
            shown.push_back(card->IsSelected());
        return shown;
    }

    static int Cards(const std::string& carId) { return PlayerProfile::GetPlayerCarData(carId)->carCollectedAmount; }

    Ref<NotifyPopupController> popup;
    Ref<SelectYourFirstCarMessageEventView> view;
};

} // namespace

TEST_F(FirstCarChoice, ShowsTheThreeCarsInOrderAndGrantsEachACardOnTheChoice)
{
    ASSERT_TRUE(view);
    // An ASSERT, because the loop below indexes the cards by the same three positions.
    ASSERT_EQ(view->keyValuePairs.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto preset = GameData::RequiredCar(GameData::selectableThreeCars[i]);
        const Ref<SelectableCarCard>& card = view->selectableCarCards[i];
        EXPECT_EQ(card->carName->Text(), preset->CarName());
        // Each first car is shown in a skin of its own, not its plain first one.
        EXPECT_NE(card->carSprite->GetSprite(), preset->carSkins.at(0).skinSprite);
        EXPECT_GT(card->speedSlider->FillAmount(), 0.f);
        EXPECT_GT(card->accelerationSlider->FillAmount(), 0.f);
    }
    EXPECT_EQ(Frames(), (std::vector<bool>{false, false, false}));

    // Done reports nothing before a car is chosen.
    view->OnPressedDone();
    EXPECT_TRUE(PlayerProfile::ShowSelectedFirstCar());
    EXPECT_EQ(NextNotice::opened, 0);

    // Choosing another car moves the frame rather than adding one, and a second tap on the chosen
    // card keeps it chosen.
    Tap("FirstCar1");
    Tap("FirstCar3");
    EXPECT_EQ(Frames(), (std::vector<bool>{false, false, true}));
    Tap("FirstCar3");
    EXPECT_EQ(Frames(), (std::vector<bool>{false, false, true}));
    Press(Key::Left);
    EXPECT_EQ(Frames(), (std::vector<bool>{false, true, false}));
    // The keys do not wrap round: Left on the first card stays there. Right then moves to the
    // second, the car that Return confirms.
    Press(Key::Digit1);
    Press(Key::Left);
    EXPECT_EQ(Frames(), (std::vector<bool>{true, false, false}));
    Press(Key::Right);
    ASSERT_EQ(Frames(), (std::vector<bool>{false, true, false}));

    Press(Key::Return);
    EXPECT_EQ(PlayerProfile::SelectedFirstCarId(), GameData::selectableThreeCars[1]);
    EXPECT_FALSE(PlayerProfile::ShowSelectedFirstCar());
    // All three cars receive a card, not just the chosen one.
    for (const std::string& id : GameData::selectableThreeCars)
        EXPECT_EQ(Cards(id), 1) << id;
    EXPECT_EQ(NextNotice::opened, 1);
    // The view is gone a frame after the choice, and the reference to it then tests as false.
    RunFrames(1);
    EXPECT_FALSE(view);
}

TEST_F(FirstCarChoice, ACardListThatDoesNotMatchTheCardsLeavesThemUnfilled)
{
    ASSERT_TRUE(view);
    // A separate view, filled by hand, so the list can be given a length that the queued message
    // would not give it.
    const auto fresh = Instantiate<SelectYourFirstCarMessageEventView>(
        "Popups/NotifyPopups/SelectYourFirstCarMessageEventView", Placement(screen));
    const std::vector<PlayerCarData> two{*PlayerProfile::GetPlayerCarData("s_14"),
                                         *PlayerProfile::GetPlayerCarData("s_70")};
    // Two cars for three cards: nothing is filled, not even the first two. No pairs are kept, and
    // the first card gets neither a press handler nor its car's name.
    fresh->Set(two);
    EXPECT_TRUE(fresh->keyValuePairs.empty());
    EXPECT_EQ(fresh->selectableCarCards[0]->OnPressed.Count(), 0);
    EXPECT_NE(fresh->selectableCarCards[0]->carName->Text(), GameData::RequiredCar("s_14")->CarName());
    // With no card filled there is nothing to move to, so the step must leave the selection empty.
    fresh->SelectRight();
    EXPECT_FALSE(fresh->SelectedCar());

    // The bars are full at 500 of speed and 700 of acceleration.
    const Ref<SelectableCarCard>& card = fresh->selectableCarCards[0];
    // The values arrive as text and are turned into a share of the bar: 500 of 500 fills it, 350
    // of 700 gives 0.5. The speed's text is also shown unchanged in the label.
    card->SetSpeedTab("500");
    card->SetAccelerationTab("350");
    EXPECT_FLOAT_EQ(card->speedSlider->FillAmount(), 1.f);
    EXPECT_FLOAT_EQ(card->accelerationSlider->FillAmount(), 0.5f);
    EXPECT_EQ(card->carSpeed->Text(), "500");
}
