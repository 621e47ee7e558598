/*
 * Drives the missions tab and the popups around it inside the loaded menu scene. The fixture
 * prepares a profile, loads the scene and clears the missions; a test then adds its own, opens the
 * tab and claims. From a claim the rewards travel on: keys fill a bar that yields a chest, and
 * mission xp waits in the profile until the tab closes, then joins the trophy gain that the home
 * tab counts. Many of these steps take several frames, so the tests wait or poll before checking.
 */
#include "missions/menu/MissionsScreen.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "leagues/ProgressRibbon.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/frame/TopHeader.h"
#include "menu/home/RegimeSelect.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ProfileMessages.h"
#include "missions/menu/MissionCompletedMessageEvent.h"
#include "missions/menu/MissionCompletedMessageEventPopup.h"
#include "missions/menu/MissionCompletedTutorialMessageEventPopup.h"
#include "missions/menu/MissionProfile.h"
#include "missions/menu/MissionTab.h"
#include "rewards/chests/LootOpenedMessage.h"
#include "rewards/chests/LootOpenedScreen.h"
#include "rewards/chests/LootTab.h"
#include "rewards/chests/LootTabSlot.h"
#include "support/GameScreen.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::Test;

namespace {

class MissionsTab : public Test, protected GameScreen {
protected:
    void SetUp() override
    {
        // The values are stored before the scene loads, so the menu already finds them while it
        // starts.
        Store({{"IsFirstOpenGame", "No"},
               {"isFramteRateMessageShow", 1},
               {"RACECOUNT", 3},
               {"s_14carId", "s_14"},
               {"s_14carCollected", 1},
               {"s_14Level", 1}});
        Scenes::LoadNow("MenuScene");
        RunFrames(3);
        menu = MenuController::Instance();
        // The menu may have dealt missions during those frames; removing them makes the order and
        // indexes in the tests depend on Add alone.
        MissionProfile::DeleteAllMissions();
    }

    static MissionData Add(std::string id, int done, int target, int keys, int xp = 0)
    {
        MissionData mission;
        mission.missionId = std::move(id);
        mission.missionCompletedCount = done;
        mission.missionTargetCompleteCount = target;
        mission.keyCount = keys;
        // Missions added here pay one diamond apiece, so the diamond balance tells how many claims
        // were paid.
        mission.diamondCount = 1;
        mission.xp = xp;
        MissionProfile::AddANewMission(mission, false);
        return mission;
    }

    void Open()
    {
        Tap("MissionsButton");
        RunSeconds(1);
        screen = menu->MissionsScreen;
    }

    // Calls the row's claim handler directly, past the button, which lets a test claim twice or
    // claim an unfinished mission. The screen pointer must be set first, by Open or by the test.
    void Claim(const std::string& id)
    {
        screen->HandleClaimPressedMissionTab(screen->RowOf(id));
        RunFrames(1);
    }

    Ref<MenuController> menu;
    Ref<MissionsScreen> screen;
};

} // namespace

TEST_F(MissionsTab, RowsPutTheDoneLastAndAClaimPaysOnce)
{
    Add("open", 1, 5, 3);
    Add("done", 2, 2, 4, 20);
    Add("later", 0, 3, 1);
    Open();
    std::vector<std::string> order;
    for (const auto& [mission, row] : screen->missions)
        order.push_back(mission.missionId);
    EXPECT_THAT(order, ElementsAre("open", "later", "done"));

    Claim("open");
    EXPECT_TRUE(screen->warningDescription->GetObject()->IsActiveSelf()) << "what it still needs";
    EXPECT_EQ(PlayerProfile::Diamond(), 0);

    // The second claim must pay nothing, leaving one diamond, 4 keys and 20 xp in total.
    Claim("done");
    Claim("done");
    EXPECT_EQ(PlayerProfile::Diamond(), 1);
    EXPECT_EQ(MissionProfile::MissionKeys(), 4);
    EXPECT_EQ(PlayerProfile::MissionXp(), 20);
    // Index 1 follows the order of adding: the rows are sorted for display, the stored list is
    // not.
    EXPECT_TRUE(MissionProfile::GetAllCurrentMissions()[1].missionClaimed);
}

TEST_F(MissionsTab, ThePanelTakesTheRoomBetweenTheBarsAtEveryShape)
{
    Open();
    const Ref<Object> frame = screen->mainBG->Parent();
    // The shapes run from 3:4 to 9:19.5. The panel's own width is taken before scaling, so it is
    // multiplied by the frame's scale before being held against the room: with 720 units of room
    // it must exceed 612.
    for (const auto& [width, height] : {std::pair{720, 1280}, {768, 1024}, {1080, 2340}}) {
        Display::SetSize(width, height);
        RunFrames(2);
        const float panel = RectOf(screen->mainBG)->SizeDelta().x * frame->LocalScale().x;
        const float room = RectOf(frame->Parent())->Size().x;
        EXPECT_LE(panel, room) << width << "x" << height;
        EXPECT_GT(panel, 0.85f * room) << width << "x" << height;
    }
}

// The panel is drawn at two thirds on a phone, which left its change and close buttons under a finger's height.
TEST_F(MissionsTab, ItsButtonsTakeAFingerOnAPhone)
{
    Add("open", 0, 3, 1);
    Open();
    // The display is resized with the tab already open, so the layout has to follow within two
    // frames.
    Display::SetSize(720, 1280);
    RunFrames(2);
    EXPECT_TRUE(TakesAFinger("ChangeMission"));
    EXPECT_TRUE(TakesAFinger("MissionsExit"));
}

TEST_F(MissionsTab, MissionTrophiesJoinTheGainStillWaitingWhenTheTabCloses)
{
    Add("done", 1, 1, 0, 20);
    Open();
    // A gain kept from a race, not yet shown.
    Preferences::SetInt("streetRegime_1_troph_xp_value_gained", 15);
    Claim("done");
    // Leaving the tab is what moves the xp: its 20 joins the waiting 15, and the mission store
    // drops to 0 so that it cannot be added again.
    menu->OpenScreen(menu->screens[2]);
    RunFrames(1);

    EXPECT_EQ(PlayerProfile::GetMemoryXpOfRegime(GameData::StreetRegimeId).second, 35);
    EXPECT_EQ(PlayerProfile::MissionXp(), 0);
    // At most one step may be queued for the sum; a second could count the same gain twice.
    EXPECT_LE(
        std::ranges::count_if(NotifyController::messages,
                              [](const auto& message) { return bool(dynamic_cast<LevelXpMessage*>(message.get())); }),
        1);
    EXPECT_EQ(ProgressRibbon::plusXP, 35);

    // The step waits under the garage for the home tab's bar, and runs once home shows.
    RunSeconds(1);
    EXPECT_EQ(RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId), 0);
    menu->OpenScreen(menu->FindScreen<PlayScreen>());
    // The waiting gain turns into trophies on the home tab, and its memory entry is then cleared
    // so that the 35 does not count again.
    EXPECT_TRUE(RunUntil([] { return RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId) == 35; }, 10));
    EXPECT_TRUE(PlayerProfile::GetMemoryXpOfRegime(GameData::StreetRegimeId).first.empty());
}

TEST_F(MissionsTab, MissionTrophiesFollowAStepAlreadyCountingTheWaitingGain)
{
    Add("done", 1, 1, 0, 20);
    // A race's gain turns into a step on the home tab, whose count the missions tab interrupts.
    PlayerProfile::SetMemoryXpOfRegime(GameData::StreetRegimeId, 15);
    // Once no LevelXpMessage is left in the queue, the step has been taken up and is no longer
    // just waiting, which is the case the test above covers.
    ASSERT_TRUE(RunUntil(
        [] {
            return std::ranges::none_of(NotifyController::messages, [](const auto& message) {
                return bool(dynamic_cast<LevelXpMessage*>(message.get()));
            });
        },
        10));
    menu->OpenScreen(menu->MissionsScreen);
    RunFrames(2);
    screen = menu->MissionsScreen;
    Claim("done");
    menu->OpenScreen(menu->screens[2]);
    RunFrames(1);
    // While the step is interrupted the stored gain has to hold both parts, 15 + 20.
    EXPECT_EQ(PlayerProfile::GetMemoryXpOfRegime(GameData::StreetRegimeId).second, 35) << "kept against a kill";

    menu->OpenScreen(menu->FindScreen<PlayScreen>());
    RunSeconds(10);
    // Together, 35 trophies and an empty memory show that the 20 followed the running step: the 15
    // was not paid twice and the 20 was not lost.
    EXPECT_EQ(RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId), 35);
    EXPECT_EQ(PlayerProfile::GetMemoryXpOfRegime(GameData::StreetRegimeId).second, 0);
}

TEST_F(MissionsTab, TheKeyChestIsQueuedFirstAndTheBarStartsOverWhenItsScreenCloses)
{
    const Ref<LootOpenedScreen> chestScreen = menu->notifyPopup->LootOpenedScreen;
    ASSERT_TRUE(chestScreen);
    // Two keys plus the ten claimed make 12; the first chest takes 10, and 2 carry over towards
    // the next one, which needs 50.
    MissionProfile::SetMissionKeys(2);
    Add("race", 1, 1, 10);
    Open();
    Claim("race");
    EXPECT_EQ(MissionProfile::MissionReward(), 1);
    // The blocker is up from the claim until the chest is handed over, when the given count rises
    // and the owed reward returns to 0.
    EXPECT_TRUE(screen->blocker->IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return MissionProfile::MissionGivedRewardCount() == 1; }, 5));

    EXPECT_EQ(MissionProfile::MissionReward(), 0);
    EXPECT_FALSE(screen->blocker->IsActiveSelf());
    EXPECT_TRUE(chestScreen->dontSkipNewMessage);
    EXPECT_THAT(Preferences::GetString("*L"), AllOf(HasSubstr(R"("ChestType":5)"), HasSubstr("MISSION")));
    EXPECT_EQ(screen->maximumKeyCountText->Text(), "10") << "the bar waits for the chest";

    // Closing the chest screen is the signal for the bar to switch to the new goal; the slider
    // then stands at 2/50 = 0.04.
    chestScreen->ClosedEvent.SafeInvoke();
    RunSeconds(0.5f);
    EXPECT_EQ(screen->maximumKeyCountText->Text(), "50");
    EXPECT_EQ(screen->currentKeyCountText->Text(), "2");
    EXPECT_NEAR(screen->keySlider->Value(), 2.f / 50, 1e-4f);
}

TEST_F(MissionsTab, TheRaceReportSlidesInTheMovedRowsAndCloses)
{
    const MissionData before = Add("race", 0, 1, 10);
    // This mission is in the profile but not in the message, so it gets no row.
    Add("gone", 0, 5, 1);
    MissionData after = before;
    after.missionCompletedCount = 1;
    MissionProfile::SaveCurrentMission(after);
    MissionData replaced;
    replaced.missionId = "replaced";

    // The event carries the mission as it was, with count 0, while the profile already holds 1;
    // the row ends up showing the completed state.
    NotifyController::Append<MissionCompletedMessageEvent>(std::vector{before, replaced});
    // The menu's own first notices may come before it.
    ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find<MissionCompletedMessageEventPopup>()); }, 10));
    const auto popup = Scenes::Find<MissionCompletedMessageEventPopup>();
    ASSERT_THAT(popup->keyValuePairs, SizeIs(1)) << "a mission changed since is left out";
    const Ref<MissionTab> row = popup->keyValuePairs[0].second;
    EXPECT_FALSE(row->changeMissionButton->GetObject()->IsActiveSelf()) << "nothing here answers the row's controls";
    EXPECT_FALSE(row->claimButton->GetObject()->IsActiveSelf());
    // A tap this early is ignored, and the popup goes on to finish and close by itself.
    RunSeconds(0.4f);
    popup->OnPointerClick({});
    EXPECT_FALSE(popup->touched) << "too early for a tap";

    RunSeconds(3.6f);
    EXPECT_TRUE(row->completedIcon->IsActiveSelf());
    EXPECT_FALSE(row->GetObject()->FindDescendant("missionStateTextParent")->IsActiveSelf());
    EXPECT_TRUE(RunUntil([] { return !Scenes::Find<MissionCompletedMessageEventPopup>(); }, 5));

    // This popup gets up to a second before the tap, so the tap counts; 0.6 seconds just outlasts
    // the delay before closing.
    NotifyController::Append<MissionCompletedMessageEvent>(std::vector{before});
    RunSeconds(1);
    const auto second = Scenes::Find<MissionCompletedMessageEventPopup>();
    ASSERT_TRUE(second);
    second->OnPointerClick({});
    RunSeconds(0.6f);
    EXPECT_FALSE(Scenes::Find<MissionCompletedMessageEventPopup>()) << "a tap closes it half a second later";
}

TEST_F(MissionsTab, TheLessonLocksTheMenuUntilTheLessonMissionIsClaimed)
{
    const auto lesson = Scenes::Find<MissionCompletedTutorialMessageEventPopup>(Hidden::Include);
    ASSERT_TRUE(lesson);
    // Nothing shows the lesson in the game; here it stands on its own, outside the notification popup.
    lesson->GetObject()->SetParent(nullptr);
    const Ref<Button> settings = menu->topHeader->settingsButton;
    Add("TutorialMissionId", 0, 1, 10);
    lesson->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(lesson->GetObject()->IsActiveSelf()) << "an unfinished lesson mission passes on";
    EXPECT_TRUE(settings->IsInteractable());

    // The lesson mission is replaced by a finished one, 1 of 1, and the lesson is activated again
    // because it put itself away above.
    MissionProfile::DeleteAllMissions();
    Add("TutorialMissionId", 1, 1, 10);
    lesson->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(settings->IsInteractable());
    // Collects the buttons afresh on each call, hidden tabs included, so the lock is also checked
    // on slots that are not on show.
    const auto chestSlots = [] {
        std::vector<Ref<Button>> buttons;
        for (const Ref<LootTab>& chests : Scenes::FindAll<LootTab>(Hidden::Include))
            for (const Ref<LootTabSlot>& slot : chests->slots)
                buttons.push_back(slot->lootButton);
        return buttons;
    };
    // An empty list would let the loops pass without checking anything.
    ASSERT_FALSE(chestSlots().empty());
    for (const Ref<Button>& slot : chestSlots())
        EXPECT_FALSE(slot->IsInteractable());
    const Ref<RegimeSelect> home = menu->FindScreen<PlayScreen>()->regimeSelect;
    // The way on leads through the home tab's missions button and the row's claim button. Both are
    // clicked, because the Claim helper would go past the button and its interactable state.
    home->missionsOpenButton->Click();
    RunSeconds(1);
    screen = menu->MissionsScreen;
    ASSERT_TRUE(screen->GetObject()->IsActiveInHierarchy());
    EXPECT_TRUE(screen->ShowTutorial);
    const Ref<Button> claim = screen->RowOf("TutorialMissionId")->claimButton;
    ASSERT_TRUE(claim->IsInteractable());
    claim->Click();
    RunFrames(1);
    // The claim ends the lesson, so the settings button, the close button and the chest slots must
    // all respond.
    EXPECT_TRUE(settings->IsInteractable());
    EXPECT_TRUE(screen->closeMissionPopupButton->IsInteractable());
    for (const Ref<Button>& slot : chestSlots())
        EXPECT_TRUE(slot->IsInteractable());
}
