/*
 * Tests the guide's notices, the swipe lesson's hand and the guide's words on a new car. Notices
 * are started through the notification manager and followed by frames, time scale, taps and the
 * profile's record of shown ids. The hand tests feed drags to a lone hand, and the last test goes
 * through the real menu and its notification queue. The manager's continuation is static, and a
 * callback here counts in a local of its test, so it must have run before that test ends.
 */
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ShopMessages.h"
#include "menu/reveals/CarRevealViews.h"
#include "support/GameScreen.h"
#include "support/Harness.h"
#include "support/LeagueMenu.h"
#include "tutorial/RuzoveNotificationManager.h"
#include "tutorial/SpechLabel.h"
#include "tutorial/guide/RuzoveNotificationPopup.h"
#include "tutorial/hand/TutorialHand.h"

namespace {

/// The guide's layer alone, with a notice of two lines: hers, looked up, and the player's, shown as it stands although
/// the table has a text under it.
class GuideNotices : public testing::Test {
protected:
    void SetUp() override
    {
        // Both files must be written before the scene loads, as the scene comes from the second
        // and the notice from the first.
        WriteResource("Balance/RuzoveNotifications/Test.json", R"({"notificationId": "xx", "notificationSpeeches": [
            {"speech": "Every three stars earn you a chest.", "timeToWait": 1},
            {"speech": "Every three stars earn you a chest.", "timeToWait": 1, "spechDirection": "Right"}]})");
        WriteResource("Scenes/GuideOnly.xml", R"(<Scene><Object use="Popups/Tutorial/RuzoveNotifications"/></Scene>)");
        Scenes::LoadNow("GuideOnly");
        RunFrames(1);
    }

    // The popup counts as playing while it can be found in the scene.
    static bool Playing() { return bool(Scenes::Find<RuzoveNotificationPopup>()); }
    static void Tap() { GameScreen::Press(Key::Return); }
};

} // namespace

TEST_F(GuideNotices, ANoticeHoldsTheGameUntilATapAfterItsLastLine)
{
    // Follows one notice from its delay to its closing tap. The lines go on while the time scale
    // is 0, so their waits can't depend on scaled game time.
    int continued = 0;
    RuzoveNotificationManager::completed = [&] { ++continued; };
    RuzoveNotificationManager::ShowWithDelay("xx", 0.5f);
    RunSeconds(0.3f);
    EXPECT_FALSE(Playing()) << "it waits its delay";
    ASSERT_TRUE(RunUntil(&Playing, 2));
    EXPECT_TRUE(PlayerProfile::IsRuzoveCompletedNotification("xx")) << "recorded as it starts";
    EXPECT_EQ(Time::Scale(), 0);

    // The two waits of 1 s add up to 2 s, and a tap at that moment is still too early; the one 0.6
    // s later closes the notice.
    RunSeconds(2);
    Tap();
    RunFrames(2);
    EXPECT_TRUE(Playing()) << "a tap during the lines does nothing";
    const auto lines = Scenes::FindAll<SpechLabel>();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines.front()->text, "Every three stars earn you a chest.");

    RunSeconds(0.6f);
    Tap();
    RunFrames(2);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(continued, 1);
}

TEST_F(GuideNotices, AContinuationRunsOnceAndANoticeWithoutAnAssetOnlyRunsIt)
{
    int first = 0;
    RuzoveNotificationManager::completed = [&] { ++first; };
    // An id without an asset shows nothing and isn't recorded, but the continuation must still
    // run, or a caller waiting on it would be stuck.
    RuzoveNotificationManager::ShowWithDelay("no such notice", 0);
    RunFrames(2);
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(PlayerProfile::IsRuzoveCompletedNotification("no such notice"));

    // A caller that sets nothing, as the tournament's does, runs no earlier caller's continuation.
    RuzoveNotificationManager::ShowWithDelay("xx", 0);
    ASSERT_TRUE(RunUntil(&Playing, 2));
    RunSeconds(2.5f);
    Tap();
    RunFrames(2);
    EXPECT_FALSE(Playing());
    // Still 1 after a second notice has ended, so the continuation was dropped when it first ran.
    EXPECT_EQ(first, 1);

    // The notice above already recorded this id; adding it again must not lengthen the list.
    PlayerProfile::AddShowedRuzoveNotificationId("xx");
    EXPECT_EQ(Preferences::GetString("RuzoveShowedNotificationIds"), "xx") << "the record holds it once";
}

namespace {

// Press, move and lift get a frame each, so the game sees them as separate states and not only the
// last one.
void Drag(Vec2 from, Vec2 to)
{
    InputFeed::FingerDown(from);
    RunFrames(1);
    InputFeed::FingerMove(to);
    RunFrames(1);
    InputFeed::FingerUp();
    RunFrames(1);
}

struct Swipes {
    // Sideways pixels of the swipes in order; negative ones go left.
    std::vector<float> travels;
    /// Real seconds between two swipes.
    float apart;
    // Compared only while the hand still exists.
    int counted;
    // Whether the hand has destroyed itself by the end.
    bool gone;
};

} // namespace

// The hand counts a swipe that travels more than 50 pixels, none while it rests for 2 s after one, and goes after
// three.
TEST(LessonHand, CountsThreeSwipesThatAreApartAndLongEnough)
{
    // At 2.2 s apart the rest is over before the next swipe, so three count. At 0.5 s the second
    // and third both fall within the first one's 2 s and only one counts. A travel of 50 is not
    // more than 50, while 51 is. Left and right count alike.
    const std::vector<Swipes> cases{
        {{60, 60, 60}, 2.2f, 3, true},
        {{60, 60, 60}, 0.5f, 1, false},
        {{50, 51}, 2.2f, 1, false},
        {{-70, 70}, 2.2f, 2, false},
    };
    for (const Swipes& test : cases) {
        const Ref<Object> hand = Instantiate("Popups/Tutorial/LessonHand");
        const Ref<TutorialHand> counter = hand->GetComponent<TutorialHand>();
        // Set before the hand is activated, so it is in swipe mode from its first frame.
        counter->swipeTutorial = true;
        hand->SetActive(true);
        for (const float travel : test.travels) {
            Drag({360, 640}, {360 + travel, 640});
            RunSeconds(test.apart);
        }
        SCOPED_TRACE(test.travels.size());
        // The reference turns false once its object is destroyed.
        EXPECT_EQ(bool(hand), !test.gone);
        if (hand)
            EXPECT_EQ(counter->swipeCount, test.counted);
        // A hand left over would take the next case's drags as well.
        if (hand)
            DestroyNow(hand);
    }
}

TEST(LessonHand, WithoutSwipeModeItIgnoresThePointerAndItsHiddenBlockerStaysHidden)
{
    // The drag of 500 pixels is far over the limit, so only the missing swipe mode can keep the
    // count at 0.
    const Ref<Object> hand = Instantiate("Popups/Tutorial/LessonHand");
    hand->SetActive(true);
    Drag({100, 640}, {600, 640});
    RunFrames(2);
    EXPECT_EQ(hand->GetComponent<TutorialHand>()->swipeCount, 0);
    hand->Find("Blocker")->SetActive(true);
    hand->SetActive(false);
    // Asks for the blocker's own state, since under an inactive hand it would be inactive in the
    // hierarchy in any case.
    EXPECT_FALSE(hand->Find("Blocker")->IsActiveSelf());
    hand->SetActive(true);
    EXPECT_FALSE(hand->Find("Blocker")->IsActiveSelf());
}

// The guide speaks of the first car that a chest brings once, holding the menu until a tap, and the box's done button
// comes after her; the next new car's box goes on without her.
TEST(GuideOnANewCar, SpeaksOnceAndTheBoxGoesOnAfterHer)
{
    AsAReturningPlayer();
    Scenes::LoadNow("MenuScene");
    RunSeconds(1);
    // Queues the message as a chest's new car would, has the menu show it and returns the box, or
    // null when none appears within two frames.
    const auto newCar = [](const char* carId) {
        auto message = std::make_shared<HaveNewCarMessage>();
        message->carId = carId;
        NotifyController::PlayerProfileEventListener(message, true);
        MenuController::Existing()->ShowNotify();
        RunFrames(2);
        return Scenes::Find<HaveNewCarMessageBox>();
    };
    const auto playing = [] { return bool(Scenes::Find<RuzoveNotificationPopup>()); };

    Ref<HaveNewCarMessageBox> box = newCar("s_20");
    ASSERT_TRUE(box);
    // The guide may come as late as the done button would, so the wait reaches a second past that
    // time.
    ASSERT_TRUE(RunUntil(playing, HaveNewCarMessageBox::DoneButtonAfter + 1));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(box->lootDoneButton->IsActiveSelf()) << "the done button waits for her";
    // The tap is given only once the prompt for it is shown, as earlier ones do nothing.
    ASSERT_TRUE(RunUntil([] { return GameScreen::Shows("TapToContinue"); }, 10));
    GameScreen::Press(Key::Return);
    RunFrames(2);
    EXPECT_FALSE(playing());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(box->lootDoneButton->IsActiveSelf());
    // The record holds this id alone, which is what keeps her from speaking again.
    EXPECT_EQ(Preferences::GetString("RuzoveShowedNotificationIds"), GameData::RuzoveNewCarDropChestNotificationId);
    // The first box must be closed before the second car is announced, so that the search finds
    // the new box.
    box->OnPressedOk();
    RunFrames(2);

    box = newCar("s_3");
    ASSERT_TRUE(box);
    // Half a second past the button's time shows both that she stays away and that the button came
    // by itself.
    RunSeconds(HaveNewCarMessageBox::DoneButtonAfter + 0.5f);
    EXPECT_FALSE(playing());
    EXPECT_TRUE(box->lootDoneButton->IsActiveSelf());
    EXPECT_EQ(Preferences::GetString("RuzoveShowedNotificationIds"), GameData::RuzoveNewCarDropChestNotificationId);
}
