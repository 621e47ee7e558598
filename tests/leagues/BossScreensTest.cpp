/*
 * Checks the boss league's screens as a player meets them. The invitation tests load the menu
 * scene, queue an invite, let the notification popup show it and tap its buttons, then read the
 * outcome from preferences and the static race settings. The popup tests show a single prefab,
 * fill it by hand before switching it on, and advance time in steps to catch the animation between
 * its stages. Names such as Yua and ids such as boss1 come from the game's own league list, so a
 * change of that data shows up here.
 */
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/content/EmojiType.h"
#include "data/leagues/Leagues.h"
#include "data/racing/TrackPreset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "garage/setup/BetSelectTab.h"
#include "garage/setup/RaceSetupScreen.h"
#include "leagues/RegimeProfile.h"
#include "leagues/boss/BossCarTakePopup.h"
#include "leagues/boss/BossDefeatedPopup.h"
#include "leagues/boss/BossIndicator.h"
#include "leagues/boss/BossRaceInfoTab.h"
#include "leagues/boss/BossRaceInviteMessageEventView.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ProfileMessages.h"
#include "menu/popups/ShortagePopups.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "support/GameScreen.h"
#include "support/LeagueMenu.h"
#include "support/Owned.h"

namespace {

// The index counts from zero, so 0 is the league with the id boss1. An index past the end throws,
// through at(), and fails the test there.
std::shared_ptr<LeagueData> BossLeague(size_t index)
{
    return GameData::GetLeagues()->BossLeagues().at(index);
}

class BossInvitation : public testing::Test, protected GameScreen {
protected:
    BossInvitation()
    {
        AsAReturningPlayer();
        Scenes::LoadNow("MenuScene");
        RunFrames(3);
        // Fetched last, so that it is the controller of the scene just loaded.
        menu = MenuController::Instance();
    }

    /// Queued as a new level queues it, and shown by the notification popup.
    Ref<BossRaceInviteMessageEventView> Invite(size_t boss) const
    {
        NotifyController::Append<BossRaceInviteMessageEvent>(BossLeague(boss));
        menu->ShowNotify();
        RunFrames(3);
        // Searched for only after the popup has had frames to build the view. The result is empty
        // when no invite is on show, which is why callers assert it first.
        return menu->notifyPopup->GetComponentInChildren<BossRaceInviteMessageEventView>();
    }

    Ref<MenuController> menu;
};

} // namespace

TEST_F(BossInvitation, IsMarkedSentWhenShownAndItsRaceOpensTheBossLeague)
{
    const Ref<BossRaceInviteMessageEventView> view = Invite(0);
    ASSERT_TRUE(view);
    // The list keeps its stored form, which begins with its separator.
    EXPECT_EQ(Preferences::GetString("SentInvitedMessageOfBossesLeagueIds"), "_boss1");
    EXPECT_EQ(view->bossNameText->Text(), "Yua");
    EXPECT_TRUE(ShowsText("queen of the canal roads"));
    EXPECT_TRUE(view->bossSpech->IsActiveSelf());

    Tap("BossInviteNext");
    RunFrames(1);
    // The reference is const and was true above, so it can turn false only because the view itself
    // was destroyed, not hidden.
    EXPECT_FALSE(view);
    EXPECT_FALSE(menu->notifyPopup->GetObject()->IsActiveSelf());
    EXPECT_EQ(RaceSettings::selectedLeague->leagueId, "boss1");
    // The boss's set-up opens, even before a first race and with no car of the boss's types.
    const Ref<RaceSetupScreen> setup = menu->FindScreen<RaceSetupScreen>();
    ASSERT_TRUE(setup);
    EXPECT_TRUE(setup->GetObject()->IsActiveSelf());
}

// Short of the boss's diamonds, OK brings the diamond popup where the set-up itself is drawn, and takes nothing.
TEST_F(BossInvitation, ShortOfDiamondsTheDiamondPopupShowsOverTheSetUp)
{
    OwnCar("s_14");
    // Level 2 is where the first boss opens. With that and an owned car in place, the diamonds are
    // the one thing the player lacks.
    RegimeProfile::SaveRegimeTrophy(GameData::StreetRegimeId, RegimeProfile::GetNeededTrophyForThisLevel(2));
    // One below the price is the smallest shortage, so a comparison that is off by one would let
    // the race through.
    PlayerProfile::SetDiamond(BossLeague(0)->boss->bossRaceDiamondAmount - 1);
    ASSERT_TRUE(Invite(0));
    Tap("BossInviteNext");
    RunSeconds(1);
    const Ref<RaceSetupScreen> setup = menu->FindScreen<RaceSetupScreen>();
    // Without a chosen car, OK could stop for another reason and the test would prove nothing
    // about diamonds.
    ASSERT_FALSE(RaceSetupSettings::selectedCarId.empty());

    setup->OnPressedOkButton();
    RunFrames(2);
    const Ref<NeedDiamondPopup> popup = setup->GetObject()->GetComponentInChildren<NeedDiamondPopup>();
    ASSERT_TRUE(popup);
    const Object& shown = *popup->GetObject();
    const Object& page = *setup->GetObject();
    // Finding the popup under the set-up is not enough. Equal depth and equal world scale show
    // that it is drawn in the same plane and at the same size as the page.
    EXPECT_NEAR(shown.Position().z, page.Position().z, 0.01f);
    EXPECT_NEAR(shown.WorldScale().x, page.WorldScale().x, 1e-4f);
    EXPECT_EQ(PlayerProfile::Diamond(), BossLeague(0)->boss->bossRaceDiamondAmount - 1);
    // The bet tab stays closed, so the press went no further than the shortage.
    EXPECT_FALSE(setup->betSelectTab->GetObject()->IsActiveSelf());
}

TEST_F(BossInvitation, DeclinedStaysSentSoTheNextLevelDoesNotInviteAgain)
{
    Ref<BossRaceInviteMessageEventView> view = Invite(0);
    ASSERT_TRUE(view);
    Tap("BossInviteExit");
    RunFrames(1);
    EXPECT_FALSE(view);

    // The second invite is for another boss, so the stored list has to grow by one id and keep the
    // first.
    view = Invite(1);
    ASSERT_TRUE(view);
    Tap("BossInviteExit");
    RunFrames(1);
    EXPECT_EQ(Preferences::GetString("SentInvitedMessageOfBossesLeagueIds"), "_boss1_boss2");
}

class BossPopups : public UiFixture {};

TEST_F(BossPopups, DefeatedStrikesTheBossThroughThenSaysItHasShown)
{
    Show(R"(<Object use="Menu/Leagues/BossDefeatedPopup"/>)");
    // The lookup includes hidden objects because the popup is switched on only further down, after
    // its data and its listener are in place.
    const auto popup = screen->GetComponentInChildren<BossDefeatedPopup>(Hidden::Include);
    const auto boss = BossLeague(0)->boss;
    popup->SetBossDefeatedPopup(*boss);
    int completed = 0;
    popup->OnShowCompleted.Add(screen, [&] { ++completed; });
    popup->SetActive(true);

    // Checks fall at 1.9, 2.7 and 4.2 seconds: first the popup is full size with no cross, then
    // the cross is full size but completion is not yet reported, and finally it is reported
    // exactly once.
    RunSeconds(1.9f);
    EXPECT_FALSE(popup->crossImage->IsActiveSelf());
    EXPECT_NEAR(popup->GetObject()->LocalScale().x, 1, 1e-3);
    RunSeconds(0.8f);
    EXPECT_TRUE(popup->crossImage->IsActiveSelf());
    EXPECT_NEAR(popup->crossImage->LocalScale().x, 1, 1e-3);
    EXPECT_EQ(completed, 0);
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_NE(popup->bossName->Text().find("Yua"), std::string::npos);
}

TEST_F(BossPopups, CarPrizeGrowsInAndClaims)
{
    Show(R"(<Object use="Menu/Leagues/BossCarTakePopup"/>)");
    const auto popup = screen->GetComponentInChildren<BossCarTakePopup>(Hidden::Include);
    const auto& car = *BossLeague(0)->boss->bossCar;
    popup->SetBossCarTakePopup(car);
    int claimed = 0;
    popup->Claimed.Add(screen, [&] { ++claimed; });
    popup->SetActive(true);
    RunSeconds(1.2f);
    EXPECT_EQ(popup->carNameText->Text(), car.CarName());
    // The picture's resting scale is 2.25, not 1, so this holds only once the growth has ended.
    EXPECT_NEAR(popup->carImage->GetObject()->LocalScale().x, 2.25f, 1e-3);
    EXPECT_EQ(popup->carRarirtyImage->GetColor(), GameData::GetCarRaretyColor(int(car.carRarity)));
    Tap("Claim");
    EXPECT_EQ(claimed, 1);
}

// The laps are those the elimination runs: one fewer than the grid's cars, or the track's own when they are more.
TEST_F(BossPopups, InfoTabShowsTheBossAndTheFirstTrackWithTheLapsItRuns)
{
    const auto league = BossLeague(1);
    RaceSettings::selectedLeague = league;
    // Six racers give 6 - 1 = 5 laps, more than the track's own 3. Two racers give only 1, so the
    // 3 stand.
    for (const auto& [racers, laps] : {std::pair{6, "5"}, {2, "3"}}) {
        RaceSetupSettings::selectedTracks = {RaceTrack{league->leagueTracks.front(), 3}};
        RaceSetupSettings::racerCount = racers;
        // Shown after the league, tracks and racer count are set, since the tab takes no arguments
        // here and has to find them in the static settings.
        Show(R"(<Object use="Menu/Leagues/BossRaceInfoTab"/>)");
        const auto tab = screen->GetComponentInChildren<BossRaceInfoTab>();
        EXPECT_EQ(tab->bossNameText->Text(), league->boss->bossName);
        EXPECT_EQ(tab->lapCountText->Text(), laps) << racers << " racers";
        EXPECT_EQ(tab->trackNameText->Text(), league->leagueTracks.front()->TrackName());
    }
}

TEST(BossMarker, ShowsItsArrowOnlyWhileTheBossIsWellAheadUnderTheChaseCamera)
{
    struct Case {
        // Negative when the boss is behind the player.
        float ahead;
        bool thirdPerson;
        bool shown;
    };
    // Under the chase camera 50 shows the arrow while 5 and 150 do not, so the near limit is at
    // least 5 and the far one lies between 50 and 150. With the other camera, distance does not
    // matter, not even behind the player.
    for (const Case& c : {Case{50, true, true}, Case{150, true, false}, Case{3, true, false}, Case{5, true, false},
                          Case{-20, true, false}, Case{150, false, true}, Case{-20, false, true}})
        EXPECT_EQ(BossIndicator::ArrowShown(c.ahead, c.thirdPerson), c.shown) << c.ahead << " " << c.thirdPerson;
}

TEST_F(BossPopups, ASecondReactionReplacesTheFirstAndRestartsItsTime)
{
    // The arrow is laid out at scale 2 so that an animation which ended at a plain 1, and not at
    // the object's own scale, would be noticed.
    Show(R"(<Object name="Marker"><BossIndicator bossHeadImage="#head" emojiImage="#emoji" arrowImage="#arrow"/>
              <Object id="head" name="Head"><Image/></Object>
              <Object id="emoji" name="Emoji"><Image/></Object>
              <Object id="arrow" name="Arrow" scale="2"><Image/></Object>
            </Object>)");
    const auto marker = The<BossIndicator>("Marker");
    marker->SetNormalRacerIndicator({});
    EXPECT_FALSE(Named("Arrow")->IsActiveSelf());

    marker->OnShowEmoji(EmojiType::Laugh);
    RunSeconds(2);
    EXPECT_TRUE(Named("Arrow")->IsActiveSelf());
    EXPECT_TRUE(Named("Emoji")->IsActiveSelf());
    EXPECT_NEAR(Named("Arrow")->LocalScale().x, 2, 1e-3);
    marker->OnShowEmoji(EmojiType::Cry);
    // This is 4 seconds after the first reaction but 2 after the second. The marker is gone 3.2
    // seconds after the second, so still seeing it here means the time was restarted.
    RunSeconds(2);
    EXPECT_TRUE(Named("Arrow")->IsActiveSelf());
    RunSeconds(1.2f);
    EXPECT_FALSE(Named("Arrow")->IsActiveSelf());
}
