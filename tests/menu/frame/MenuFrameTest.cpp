#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerCarData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/content/VersionScriptaleObject.h"
#include "data/leagues/Leagues.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiQuery.h"
#include "garage/league/AbilityCardsScreen.h"
#include "garage/league/CarCardsScreen.h"
#include "garage/league/GarageScreen.h"
#include "garage/setup/RaceSetupScreen.h"
#include "leagues/LeaguesProfile.h"
#include "leagues/ProgressRibbon.h"
#include "leagues/RegimeProfile.h"
#include "leagues/road/ProgressPopup.h"
#include "leagues/select/RaceTypeSelectionScreen.h"
#include "leagues/ui/LeagueSelectUi.h"
#include "menu/frame/BottomButton.h"
#include "menu/frame/BottomHeader.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/frame/TopHeader.h"
#include "menu/home/RegimeSelect.h"
#include "menu/home/RegimeUI.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ProfileMessages.h"
#include "menu/popups/CollectablesView.h"
#include "online/SignIn.h"
#include "online/ads/AdBanner.h"
#include "online/cloud/PlayfabCloudStorageController.h"
#include "online/login/PlayFabLoginController.h"
#include "online/startup/SyncMessageBox.h"
#include "race/setup/RaceSettings.h"
#include "rewards/daily/DailyRewardProfile.h"
#include "rewards/timed/WatchAndWinProfile.h"
#include "rewards/wheel/LuckyWheelProfile.h"
#include "rewards/wheel/LuckyWheelScreen.h"
#include "services/clock/IndependentClock.h"
#include "shop/AppPurchaseController.h"
#include "shop/ShopProfile.h"
#include "shop/VipSubscriptionController.h"
#include "shop/vip/VipPopups.h"
#include "support/GameScreen.h"
#include "support/LeagueMenu.h"
#include "tutorial/SpechLabel.h"

#include <set>

namespace {

/// A tab that the frame treats as the kind it is told.
class StandInTab : public BaseScreen {
    COMPONENT(StandInTab, BaseScreen)

public:
    // Counts the openings, so a test can tell an opening that was refused or skipped from one that
    // happened.
    void OpenScreen() override { ++opened; }
    void CloseScreen() override {}
    MenuTab Tab() const override { return kind; }

    MenuTab kind = MenuTab::Other;
    int opened = 0;
};

REFLECT(StandInTab)

constexpr const char* Settings =
    R"xml(<Object id="root" name="LeagueSettings" use="Kit/LeagueScreen" mode="Overlay" order="55">
  <Object use="Kit/LeaguePopup" title="SETTINGS" onClose="#root.Object.SetActive(false)"/>
</Object>)xml";

// Gives the tests a loaded menu and ways to reach its parts. The menu reference is empty until
// Open has run, so the helpers below must not be used before it.
class MenuFrame : public testing::Test, protected GameScreen {
protected:
    // May be called several times in one test: it loads the menu again and replaces the reference,
    // so objects fetched from the earlier menu must be fetched anew. Values that the opening
    // should take into account have to be stored before the call.
    void Open()
    {
        // A new player back from the scripted first race, where the first car was chosen; these tests begin once the
        // frame rate is answered.
        Preferences::SetInt("isFramteRateMessageShow", 1);
        Preferences::SetString("GameTutorialCompleted", "Yes");
        PlayerProfile::SetSelectedFirstCarId(GameData::selectableThreeCars.front());
        menu = LoadMenuTakingTheFirstCar();
    }

    // The object is switched off before the component is added, so the new tab stays closed until
    // the frame opens it. Adding it to the list of screens lets the frame close it along with the
    // other tabs when another one opens.
    Ref<StandInTab> AddTab(MenuTab kind, const std::string& name)
    {
        const Ref<Object> object = Object::Create(name, menu->gamepPlayScreen);
        object->SetActive(false);
        const Ref<StandInTab> tab = object->AddComponent<StandInTab>();
        tab->kind = kind;
        menu->screens.push_back(tab);
        return tab;
    }

    // Looks the home screen up on each call, so the result fits the menu loaded last, also after a
    // second Open.
    Ref<RegimeSelect> Regime() const { return menu->FindScreen<PlayScreen>()->regimeSelect; }

    Ref<MenuController> menu;
};

} // namespace

TEST_F(MenuFrame, ANewProfileReachesTheHomeTabAndClosesTheFirstOpen)
{
    Open();
    EXPECT_FALSE(PlayerProfile::IsFirstOpenGame());
    EXPECT_EQ(Preferences::GetString("IsFirstOpenGame"), "No");
    EXPECT_EQ(PlayerProfile::RaceCount(), 0);
    EXPECT_TRUE(menu->currentBaseScreen.As<PlayScreen>());
    for (const char* shown : {"HomeTab", "TopBar", "TabBar", "ProfileStrip", "PlayButton", "LeagueCard"})
        EXPECT_TRUE(Shows(shown)) << shown;
    EXPECT_TRUE(menu->bottomHeader->currentBottomButton->IsOpen());
    EXPECT_TRUE(Shows("\"HOME\"")) << "the open tab is labelled";
    EXPECT_FALSE(RegimeUI::currentCarId.empty());
    EXPECT_TRUE(Regime()->GetComponent<RegimeUI>()->currentCarObject);
    // Before the first race the shortcuts that need one stay away.
    for (const char* hidden :
         {"MissionsButton", "VipButton", "TournamentButton", "DailyRewardsButton", "LuckyWheelButton"})
        EXPECT_FALSE(Shows(hidden)) << hidden;
}

TEST_F(MenuFrame, TheArrowsStepThroughTheNormalLeaguesAndShowOpenOnlyThoseThatPlayOpens)
{
    // Level 2 without a win in the first league: the level would do, but the race set-up opens leagues by wins.
    Preferences::SetInt("streetRegime_1_reace_level", 2);
    Open();
    PlayerProfile::SetRaceCount(3);
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    ASSERT_GE(normal.size(), 3u);
    const Ref<RegimeSelect> regime = Regime();
    EXPECT_EQ(regime->CurrentLeagueData, normal.front());
    EXPECT_FALSE(regime->leftArrow->IsInteractable());
    EXPECT_TRUE(Leagues::GetLastLeagueId().empty()) << "only the arrows choose a league";

    for (size_t i = 1; i < normal.size(); ++i) {
        SCOPED_TRACE(normal[i]->leagueId);
        Press(Key::Right);
        EXPECT_EQ(regime->CurrentLeagueData, normal[i]);
        EXPECT_EQ(Leagues::GetLastLeagueId(), normal[i]->leagueId);
        EXPECT_TRUE(Shows("LeagueLock"));
        EXPECT_FALSE(regime->acceptButton->IsInteractable()) << "PLAY would open the first league";
        // The right arrow works until the last league is reached: with four leagues it is on for
        // indexes 1 and 2 and off for 3. The left arrow is on from index 1.
        EXPECT_EQ(regime->rightArrow->IsInteractable(), i + 1 < normal.size());
        EXPECT_TRUE(regime->leftArrow->IsInteractable());
    }
    Tap("PreviousLeague");
    // The loop ended on the last league, so one step back lands on the one before it.
    EXPECT_EQ(regime->CurrentLeagueData, normal[normal.size() - 2]);

    // One win opens the second league: the card shows it open, and PLAY leads there.
    LeaguesProfile::SaveLeagueWinResult(normal[0]->leagueId, 1);
    // The win was stored without the card's knowledge, so the card is told to show the league
    // again before its lock is checked.
    regime->SetCurrentRegime(normal[1]);
    RunFrames(1);
    EXPECT_FALSE(Shows("LeagueLock"));
    EXPECT_TRUE(regime->acceptButton->IsInteractable());
    EXPECT_EQ(RaceTypeSelectionScreen::NormalLeagueToRace(), normal[1]);
    Press(Key::Right);
    EXPECT_TRUE(Shows("LeagueLock"));
    EXPECT_FALSE(regime->acceptButton->IsInteractable());
    // This is the third league, which one win does not open. The race falls back to the first
    // league, not to the second, although the second is open. The check for three leagues above
    // makes this step possible.
    EXPECT_EQ(RaceTypeSelectionScreen::NormalLeagueToRace(), normal[0]) << "a closed league leaves PLAY on the first";
}

TEST_F(MenuFrame, BeforeTheFirstLeagueRaceTheCardShowsTheFirstCarsLeagueWithItsOwnNameAndFigures)
{
    Open();
    ASSERT_EQ(PlayerProfile::RaceCount(), 0);
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    // Collects the leagues that the three cars lead to. If all of them led to the first league, a
    // card that simply showed that one would pass, so the size is checked at the end.
    std::set<std::string> leagues;
    for (const std::string& car : GameData::selectableThreeCars) {
        SCOPED_TRACE(car);
        // As the race after the lesson leaves the profile.
        PlayerProfile::SetSelectedFirstCarId(car);
        const auto first = RaceTypeSelectionScreen::LeagueForFirstCar(normal, *PlayerProfile::GetPlayerCarData(car));
        Leagues::SaveLastLeagueId(first->leagueId);
        leagues.insert(first->leagueId);
        Scenes::LoadNow("MenuScene");
        RunFrames(3);
        menu = MenuController::Instance();
        const Ref<RegimeSelect> regime = Regime();
        EXPECT_EQ(regime->CurrentLeagueData, first);
        EXPECT_EQ(RaceTypeSelectionScreen::NormalLeagueToRace(), first) << "PLAY leads there";
        // The translation arrives through a callback, so a few frames are run before the name is
        // compared.
        std::string name;
        LocalizationController::GetTranslateText("Leagues", first->LeagueName,
                                                 [&](const std::string& text) { name = text; });
        RunFrames(2);
        EXPECT_EQ(regime->leagueSelectUi->leagueNameText->Text(), name);
        // Looks for the fee within the text and not for an exact match, so other characters around
        // the number do no harm.
        EXPECT_NE(regime->leagueSelectUi->leagueFeeText->Text().find(std::to_string(first->leagueFee)),
                  std::string::npos);
        EXPECT_FALSE(Shows("LeagueLock"));
        EXPECT_TRUE(regime->acceptButton->IsInteractable());
    }
    EXPECT_GE(leagues.size(), 2u) << "the first cars lead to more than one league";
}

TEST_F(MenuFrame, AfterFiveRacesAtLevelFourTheHomeButtonsShow)
{
    PlayerProfile::SetIsFirstOpenGame(false);
    PlayerProfile::SetRaceCount(5);
    // The trophies and the reached level are stored separately, so both are set for level 4. The
    // player level is asserted after opening, before the buttons that depend on it are checked.
    RegimeProfile::SaveRegimeTrophy(GameData::StreetRegimeId, RegimeProfile::GetNeededTrophyForThisLevel(4));
    Preferences::SetInt("streetRegime_1_reace_level", 4);
    // The game was rated in an earlier run, so the rating request that is due now passes on at once.
    PlayerProfile::SetIsAndroidAppRated(true);
    // So was the instant boosters' welcome, which a player meets from level 3, and the welcome chest, whose flight
    // into its slot holds the play panel back.
    PlayerProfile::SetInstantWelcome(true);
    PlayerProfile::SetWelcomeChestGived(true);
    Open();
    ASSERT_EQ(RegimeProfile::PlayerLevel(), 4);
    for (const char* shown : {"MissionsButton", "TournamentButton", "DailyRewardsButton", "LuckyWheelButton",
                              "VipButton", "QuickRaceButton"})
        EXPECT_TRUE(Shows(shown)) << shown;
}

TEST_F(MenuFrame, QuickRaceOpensTheSetUpOfTheLeagueLastRacedAndCancelComesHome)
{
    const Leagues& leagues = *GameData::GetLeagues();
    struct Case {
        const char* last;
        std::string expected;
        bool boss;
    };
    const std::string first = leagues.NormalLeagues().front()->leagueId;
    const std::string firstBoss = leagues.BossLeagues().front()->leagueId;
    // Covers a normal league, a boss league and an id that no league has. For the last one the
    // stored last normal league is used, which is why it is set to the first league in each round.
    // The ids are borrowed as plain pointers from the strings above, which outlive the loop.
    for (const Case& each :
         {Case{first.c_str(), first, false}, Case{firstBoss.c_str(), firstBoss, true}, Case{"nowhere", first, false}}) {
        PlayerProfile::SetIsFirstOpenGame(false);
        PlayerProfile::SetRaceCount(5);
        // Rated, and the welcome chest had: nothing comes over the home tab.
        PlayerProfile::SetIsAndroidAppRated(true);
        PlayerProfile::SetWelcomeChestGived(true);
        RegimeProfile::SaveRegimeTrophy(GameData::StreetRegimeId, RegimeProfile::GetNeededTrophyForThisLevel(2));
        Preferences::SetInt("streetRegime_1_reace_level", 2);
        Leagues::SaveLastLeagueId(first);
        LeaguesProfile::SetLastLeagueIdBossOrNormalLeague(each.last);
        Open();
        // The button may exist while something still lies over it, so the test waits up to ten
        // seconds until a press can reach it.
        ASSERT_TRUE(RunUntil([] { return CanReach("QuickRaceButton"); }, 10)) << each.last;
        Tap("QuickRaceButton");
        RunFrames(2);
        const Ref<RaceSetupScreen> setUp = menu->FindScreen<RaceSetupScreen>();
        ASSERT_TRUE(setUp && setUp->GetObject()->IsActiveInHierarchy()) << each.last << ": no race-type choice";
        ASSERT_TRUE(RaceSettings::selectedLeague);
        EXPECT_EQ(RaceSettings::selectedLeague->leagueId, each.expected) << each.last;
        EXPECT_EQ(RaceSettings::selectedLeague->isBoss, each.boss) << each.last;
        if (each.boss)
            EXPECT_EQ(Leagues::GetLastBossLeague(), firstBoss);
        EXPECT_EQ(LeaguesProfile::LastLeagueIdBossOrNormalLeague(), each.boss ? firstBoss : first)
            << each.last << ": an unknown league gives way to the last normal one";

        setUp->OnPressedCancelButton();
        RunFrames(2);
        EXPECT_TRUE(menu->currentBaseScreen.As<PlayScreen>()) << each.last << ": cancel returns home";
        // The flag is static, so one left on would make a later visit to the set-up look like a
        // quick race.
        EXPECT_FALSE(RaceSetupScreen::fromQuickRace);
    }
}

TEST_F(MenuFrame, TheOnboardingsPlayOpensTheRememberedLeagueOnceItsLevelIsReached)
{
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    const std::shared_ptr<LeagueData> last = normal.back();
    // Tests both sides of the limit: one level below the last league's own, where the first league
    // is handed over, and exactly at that level, where the remembered one is.
    for (const int reached : {last->LeagueLevel - 1, last->LeagueLevel}) {
        PlayerProfile::SetIsFirstOpenGame(false);
        PlayerProfile::SetRaceCount(3);
        Preferences::SetInt("streetRegime_1_reace_level", reached);
        Leagues::SaveLastLeagueId(last->leagueId);
        Open();
        Regime()->OnPressedTutorialAcceptButton();
        // The league handed to the set-up; its carousel then moves on to an open one by itself.
        EXPECT_EQ(RaceSettings::selectedLeague, reached < last->LeagueLevel ? normal.front() : last) << reached;
        EXPECT_TRUE(menu->FindScreen<RaceSetupScreen>()->GetObject()->IsActiveInHierarchy()) << reached;
    }
}

TEST_F(MenuFrame, TheRaceChestComesWithTheSecondRace)
{
    // One race is the last count without the chest and two is the first with it, so the limit is
    // tested from both sides.
    for (const int races : {1, 2}) {
        PlayerProfile::SetIsFirstOpenGame(false);
        PlayerProfile::SetRaceCount(races);
        Open();
        EXPECT_EQ(Shows("RaceChest"), races >= 2) << races;
    }
}

TEST_F(MenuFrame, TheVipCrownFollowsTheMembership)
{
    PlayerProfile::SetIsFirstOpenGame(false);
    PlayerProfile::SetRaceCount(3);
    Open();
    const Ref<Object> crown = Regime()->crownImage->GetObject();
    EXPECT_FALSE(crown->IsActiveSelf());
    VipSubscriptionController::Instance()->SetIsVip(true);
    EXPECT_TRUE(crown->IsActiveSelf()) << "a membership that begins while home shows";
    // The membership is ended through the controller while another tab is up, and then the flag
    // alone is set, past the controller's setter. The crown can therefore come back just because
    // home reads the flag when it opens, which is a different way from the change seen while home
    // was showing.
    menu->OpenScreen(AddTab(MenuTab::Other, "Tab"));
    VipSubscriptionController::Instance()->SetIsVip(false);
    VipSubscriptionController::isVip = true;
    menu->OpenScreen(menu->FindScreen<PlayScreen>());
    EXPECT_TRUE(crown->IsActiveSelf()) << "a membership running when home opens";
    VipSubscriptionController::Instance()->SetIsVip(false);
    EXPECT_FALSE(crown->IsActiveSelf());
}

TEST_F(MenuFrame, TheDailyMarkCountsTheOtherTimedRewardsToo)
{
    PlayerProfile::SetIsFirstOpenGame(false);
    PlayerProfile::SetRaceCount(3);
    DailyRewardDatas days = DailyRewardProfile::GetDailyRewardDatas();
    ASSERT_FALSE(days.dailyRewardDatas.empty());
    // Marks the first day as received, so that the daily reward itself has nothing waiting. The
    // two assertions below make sure that the watch-and-win slot is the one reason left for the
    // mark; without them the test could pass for the wrong reason.
    days.dailyRewardDatas.front().gived = true;
    DailyRewardProfile::SaveDailyRewardData(days);
    Open();
    ASSERT_FALSE(DailyRewardProfile::IsClaimable() || DailyRewardProfile::IsFirstDayWaiting());
    ASSERT_TRUE(WatchAndWinProfile::IsClaimable());
    const Ref<Object> mark = Regime()->dailyRewardButton->GetObject()->Find("Warning");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->IsActiveSelf()) << "a watch-and-win slot waits";
}

TEST_F(MenuFrame, EachTabSetsTheBarsAndItsButton)
{
    Open();
    const struct {
        MenuTab kind;
        bool top;
        bool bottom;
    } cases[] = {{MenuTab::Missions, true, false},    {MenuTab::RaceSetup, false, false},
                 {MenuTab::Tournament, false, false}, {MenuTab::Garage, true, true},
                 {MenuTab::Other, true, true},        {MenuTab::Play, true, true}};
    // Kept from the home tab, so the loop can tell whether the bar still has the home button
    // selected. Play stands last in the table and shows that the button is raised again after
    // other tabs had lowered it.
    const Ref<BottomButton> homeButton = menu->bottomHeader->currentBottomButton;
    for (const auto& each : cases) {
        SCOPED_TRACE(int(each.kind));
        // Both branches are turned into the same base reference, because the conditional operator
        // needs one common type.
        const Ref<BaseScreen> tab = each.kind == MenuTab::Play ? Ref<BaseScreen>(menu->FindScreen<PlayScreen>())
                                                               : Ref<BaseScreen>(AddTab(each.kind, "Tab"));
        menu->OpenScreen(tab);
        RunFrames(1);
        EXPECT_EQ(menu->topHeader->GetObject()->IsActiveSelf(), each.top);
        EXPECT_EQ(menu->bottomHeader->GetObject()->IsActiveSelf(), each.bottom);
        EXPECT_EQ(menu->profileBar->IsActiveSelf(), each.kind == MenuTab::Play) << "the strip is the home tab's";
        EXPECT_EQ(menu->currentBaseScreen, tab);
        EXPECT_EQ(std::ranges::count_if(menu->screens, [](auto& s) { return s->GetObject()->IsActiveSelf(); }), 1);
        // Only the home tab has a bar button here: the others leave none selected, and lower the home one.
        EXPECT_EQ(menu->bottomHeader->currentBottomButton == homeButton, each.kind == MenuTab::Play);
        EXPECT_EQ(homeButton->IsOpen(), each.kind == MenuTab::Play);
    }
}

TEST_F(MenuFrame, TheShopNeedsALoginAndIsNotOpenedTwice)
{
    Open();
    const Ref<StandInTab> shop = AddTab(MenuTab::Shop, "Shop");
    menu->OpenScreen(shop);
    RunFrames(1);
    EXPECT_TRUE(Shows("SyncMessageBox")) << "the cloud-sync popup stands in for the shop";
    EXPECT_TRUE(Shows("\"RESTART\"")) << "its one way out is a restart";
    EXPECT_TRUE(Shows("HomeTab") && Shows("TabBar") && Shows("ProfileStrip"));
    // The refused press leaves no trace in the frame: the flag stays off, the shop was not opened,
    // and the home tab with its bars is still there behind the popup.
    EXPECT_FALSE(menu->shopButton);
    EXPECT_EQ(shop->opened, 0);

    // Once it is the current tab, opening it again changes nothing at all.
    menu->shopButton = true;
    menu->OpenScreen(menu->FindScreen<PlayScreen>());
    menu->OpenScreen(shop);
    EXPECT_TRUE(Shows("HomeTab"));
}

TEST_F(MenuFrame, ALostConnectionOpensTheSyncPopupOnce)
{
    Open();
    PlayFabLoginController::HandleInternetConnectionStatus.SafeInvoke(true);
    RunFrames(1);
    EXPECT_FALSE(Shows("SyncMessageBox"));
    // The loss is reported twice, as a connection that keeps failing might do, and the count below
    // must still be one. The report of a working connection before it must not open the popup.
    for (int i = 0; i < 2; ++i)
        PlayFabLoginController::HandleInternetConnectionStatus.SafeInvoke(false);
    RunFrames(1);
    EXPECT_EQ(Scenes::FindAll<SyncMessageBox>().size(), 1u);
    EXPECT_FALSE(Scenes::FindAll<SyncMessageBox>().front()->closeButton->GetObject()->IsActiveSelf())
        << "it cannot be closed, only restart";
}

TEST_F(MenuFrame, TheSettingsButtonComesBackWhenThePopupGoes)
{
    // Replaces the popup with a small one before the menu opens. Its close action merely switches
    // the root object off, so the button has to come back because the popup is hidden, without a
    // call from the popup.
    WriteResource("Popups/MenuScenePopups/SettingsPopup.xml", Settings);
    Open();
    Tap("SettingsButton");
    RunFrames(2);
    EXPECT_TRUE(Shows("LeagueSettings"));
    EXPECT_FALSE(Shows("SettingsButton"));
    Press(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(Shows("LeagueSettings"));
    EXPECT_TRUE(Shows("SettingsButton")) << "closing the popup brings the button back";

    Tap("SettingsButton");
    RunFrames(2);
    menu->bottomHeader->currentBottomButton->OnPressedBottomButton();
    RunFrames(2);
    EXPECT_FALSE(Shows("LeagueSettings")) << "a tab press hides the popup";
    EXPECT_TRUE(Shows("SettingsButton"));

    // Counts the objects at the scene's root before the press, so a popup made there would raise
    // the number. No VIP pack has been set up in this test.
    const int roots = int(Scenes::Roots().size());
    menu->OnPressedVIPButton(false);
    RunFrames(1);
    EXPECT_EQ(int(Scenes::Roots().size()), roots) << "without a VIP pack nothing is made";
}

TEST_F(MenuFrame, AGaragePressBeforeItsCardsAreMadeOpensNothingYetClosesTheSettings)
{
    WriteResource("Popups/MenuScenePopups/SettingsPopup.xml", Settings);
    Open();
    const Ref<GarageScreen> garage = menu->FindScreen<GarageScreen>();
    ASSERT_TRUE(garage);
    RunSeconds(2);
    ASSERT_TRUE(garage->IsReady());
    // Finds the bar button by the screen it leads to, not by its place in the bar. The result is
    // an iterator, so it holds as long as the list of buttons does not change.
    const auto garageButton = std::ranges::find(menu->bottomHeader->bottomButtons, Ref<BaseScreen>(garage),
                                                [](const Ref<BottomButton>& button) { return button->baseScreen; });
    ASSERT_NE(garageButton, menu->bottomHeader->bottomButtons.end());
    // An assertion that fails in here leaves the lambda and not the whole test; it is allowed
    // because the lambda returns nothing.
    const auto openSettings = [] {
        Tap("SettingsButton");
        RunFrames(2);
        ASSERT_TRUE(Shows("LeagueSettings"));
    };

    // The cards were finished during the wait above, so the flag is taken back by hand to recreate
    // an early press. Setting it again further down makes the same button work.
    garage->CarCarsScreen->isInit = false;
    openSettings();
    (*garageButton)->OnPressedBottomButton();
    RunFrames(2);
    EXPECT_FALSE(garage->isOnEnabled) << "the cars' grid is not made yet";
    EXPECT_EQ(menu->currentBaseScreen, Ref<BaseScreen>(menu->FindScreen<PlayScreen>()));
    EXPECT_FALSE(Shows("LeagueSettings")) << "the press still closes the settings";

    garage->CarCarsScreen->isInit = true;
    (*garageButton)->OnPressedBottomButton();
    RunFrames(2);
    EXPECT_TRUE(garage->isOnEnabled);
    openSettings();
    (*garageButton)->OnPressedBottomButton();
    RunFrames(2);
    EXPECT_TRUE(Shows("LeagueSettings")) << "a press on the garage while it is shown does nothing at all";
}

TEST_F(MenuFrame, TheDailyRewardsKeepTheSettingsButtonAwayWhileTheyShow)
{
    // The button is checked before the popup opens, since its absence afterwards would prove
    // nothing if it had been away from the start.
    Open();
    ASSERT_TRUE(Shows("SettingsButton"));
    menu->OnPressedDailyWinButton();
    RunFrames(2);
    ASSERT_TRUE(Shows("DailyRewardsPopup"));
    EXPECT_FALSE(Shows("SettingsButton"));
    Press(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(Shows("DailyRewardsPopup"));
    EXPECT_TRUE(Shows("SettingsButton")) << "closing the popup brings the button back";
}

TEST_F(MenuFrame, TheWheelTakesTheStripAndTheSettingsButtonUntilItIsLeft)
{
    Open();
    menu->OnPressedLuckyWheelButton();
    RunFrames(2);
    EXPECT_TRUE(menu->currentBaseScreen.As<LuckyWheelScreen>());
    EXPECT_FALSE(Shows("ProfileStrip"));
    EXPECT_FALSE(Shows("SettingsButton"));
    // Opening the home tab is how the wheel is left here, so the strip and the settings button
    // must be restored by the change of tab and not by a close button.
    menu->OpenScreen(menu->FindScreen<PlayScreen>());
    RunFrames(2);
    EXPECT_TRUE(Shows("ProfileStrip"));
    EXPECT_TRUE(Shows("SettingsButton"));
}

TEST_F(MenuFrame, TheVipPackOpensInPlaceOfTheTrophyRoad)
{
    // The catalogue is filled first, the pack is taken from it, and the menu opens last. With the
    // pack in place the VIP press makes a popup, and its argument arrives there as nextToEvent.
    // The road is opened first to show that it gives way.
    PlayfabCloudStorageController::Instance()->catalogItems =
        std::vector<CatalogItem>{{"vip", "", R"({"ProductId":"vip_membership","ProductType":"Subscription"})"}};
    AppPurchaseController::SetPackFromPlayfab();
    Open();
    menu->OnPressedProgressPopup();
    RunFrames(2);
    ASSERT_TRUE(menu->progressPopup->GetObject()->IsActiveSelf());
    menu->OnPressedVIPButton(true);
    RunFrames(2);
    EXPECT_FALSE(menu->progressPopup->GetObject()->IsActiveSelf());
    const Ref<VIPShopBundlePopup> vip = Scenes::Find<VIPShopBundlePopup>();
    ASSERT_TRUE(vip);
    EXPECT_TRUE(vip->nextToEvent);
}

TEST_F(MenuFrame, TheTabBarsSeparatorStandsOutBelowThreeToTwo)
{
    const struct {
        int width, height;
        bool moved;
    } cases[] = {{720, 1280, false}, {768, 1024, true}, {1080, 2340, false}};
    // The limit is a height of 1.5 times the width. 1280 / 720 is about 1.78 and 2340 / 1080 about
    // 2.17, so nothing moves; 1024 / 768 is about 1.33, so the separator goes to 80. The size is
    // set before Open, so the menu is laid out for it.
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", each.width, each.height));
        Display::SetSize(each.width, each.height);
        Open();
        const Ref<BottomButton> button = menu->bottomHeader->bottomButtons.front();
        EXPECT_EQ(button->buttonSeperator->LocalPosition() == Vec3(80, 0, 0), each.moved);
        EXPECT_EQ(menu->bottomHeader->bottomButtons.size(), 5u);
    }
}

TEST_F(MenuFrame, TheWheelSignShowsWhileASpinWaits)
{
    Open();
    const Ref<PlayScreen> home = menu->FindScreen<PlayScreen>();
    home->luckyWheelSign = Object::Create("Sign", home->GetObject());
    // A time three hours ahead hides the sign, and one that passed a second ago shows it. An empty
    // time or one that cannot be read counts as a spin that waits, so a damaged save does not lock
    // the wheel's sign away.
    const struct {
        std::string nextOpenTime;
        bool shown;
    } cases[] = {{IndependentClock::Now().AddHours(3).ToString(), false},
                 {IndependentClock::Now().AddSeconds(-1).ToString(), true},
                 {"", true},
                 {"soon", true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.nextOpenTime);
        LuckyWheel wheel;
        wheel.nextOpenTime = each.nextOpenTime;
        LuckyWheelProfile::SaveLuckyWheel(wheel);
        // Starts from the opposite of the expected state, so the check fails if the evaluation
        // leaves the sign alone.
        home->luckyWheelSign->SetActive(!each.shown);
        home->EvaluateLuckyWheel();
        EXPECT_EQ(home->luckyWheelSign->IsActiveSelf(), each.shown);
    }
}

TEST_F(MenuFrame, TheHomeCarAndItsStandKeepBetweenTheShortcuts)
{
    const struct {
        int width, height;
    } cases[] = {{720, 1280}, {1080, 2340}, {768, 1024}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", each.width, each.height));
        Display::SetSize(each.width, each.height);
        Open();
        const Ref<RegimeUI> card = Regime()->GetComponent<RegimeUI>();
        ASSERT_GT(card->fitWidth, 0);
        const Ref<Object> stand = card->carParentObject;
        // The car's place is fitWidth wide around the stand's middle, so its ends are half of that
        // to either side. They are turned into world positions to be compared with the columns,
        // which have other parents and scales.
        const float left = stand->TransformPoint(Vec3{-card->fitWidth / 2, 0, 0}).x;
        const float right = stand->TransformPoint(Vec3{card->fitWidth / 2, 0, 0}).x;
        // The flag picks the right edge of a column when true and the left edge when false. Both
        // calls below thus ask for the edge that faces the car: the right one of the left column
        // and the left one of the right column.
        const auto edge = [&](const char* column, bool inner) {
            const Ref<Object> object = Regime()->GetObject()->FindDescendant(column);
            const Rect rect = RectOf(object)->LocalRect();
            return object->TransformPoint(Vec3{inner ? rect.max.x : rect.min.x, 0, 0}).x;
        };
        EXPECT_GE(left, edge("LeftShortcuts", true));
        EXPECT_LE(right, edge("RightShortcuts", false));
        EXPECT_LE(stand->LocalScale().x, 1.0f);
        // Nor do the shortcuts run under the player's strip or into the card's arrows.
        const auto worldY = [&](const char* name, bool top, float below = 0) {
            const Ref<Object> object = Scenes::FindObject(name);
            const Rect rect = RectOf(object)->LocalRect();
            return object->TransformPoint(Vec3{0, top ? rect.max.y : rect.min.y - below, 0}).y;
        };
        for (const char* column : {"LeftShortcuts", "RightShortcuts"})
            EXPECT_LE(worldY(column, true), worldY("ProfileStrip", false)) << column;
        EXPECT_GE(worldY("RoadGiftsButton", false, 28), worldY("NextLeague", true)) << "the label under the last";
    }
}

// The home car turns like a showroom's: in the plane of the podium's top, so that at every angle of a whole turn its
// lowest point, a wheel's bottom, lies on the disc, neither sunk into it nor lifted off it. Cars of different sizes and
// wheels stand alike.
TEST_F(MenuFrame, TheHomeCarKeepsItsWheelsOnThePodiumThroughAWholeTurn)
{
    // Measured in the podium's own space, like the points compared with it below.
    constexpr float DiscTop = 0.47f;
    Open();
    const Ref<RegimeUI> card = Regime()->GetComponent<RegimeUI>();
    const Ref<Object> podium = card->carParentObject->FindDescendant("HomePodium");
    ASSERT_TRUE(podium);
    for (const char* id : {"s_1", "s_10", "b_1", "s_22"}) {
        SCOPED_TRACE(id);
        card->InstantiateRegimeUiCar(*GameData::RequiredCar(id));
        const Ref<Object> car = card->currentCarObject;
        // 24 steps of 15 degrees make a whole turn of 360. The car is turned after each check, so
        // the first one sees it as it was placed. The turn builds up on the car itself, so a
        // tilted axis would show as a wheel that rises and sinks.
        for (int step = 0; step < 24; ++step, car->Rotate({0, 15, 0})) {
            SCOPED_TRACE(fmt::format("{} degrees", step * 15));
            float lowest = std::numeric_limits<float>::max();
            for (const Ref<MeshRenderer>& part : car->GetComponentsInChildren<MeshRenderer>()) {
                const Bounds box = part->LocalBounds();
                for (int corner = 0; corner < 8; ++corner) {
                    // The three bits of the corner number choose between the low and the high side
                    // of x, y and z. Corner 5, binary 101, takes the high x, the low y and the
                    // high z, and 0 to 7 cover the eight corners.
                    const Vec3 local{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                     corner & 4 ? box.max.z : box.min.z};
                    lowest =
                        std::min(lowest, podium->InverseTransformPoint(part->GetObject()->TransformPoint(local)).y);
                }
            }
            EXPECT_NEAR(lowest, DiscTop, 0.03f);
        }
        EXPECT_NEAR(glm::dot(car->Up(), podium->Up()), 1, 1e-4f) << "the car stands upright on the disc";
    }
}

// Past the tournaments' level, with no tournament to open, the press says so. A second press replaces the bubble and
// gives it its own four seconds.
TEST_F(MenuFrame, TheTournamentButtonExplainsInOneTooltipAtATimeThatGoesAfterFourSeconds)
{
    constexpr const char* text = "The tournaments cannot be reached right now";
    for (const auto& [key, value] : {std::pair{"streetRegime_1_regime_trophy", 450},
                                     {"RACECOUNT", 5},
                                     {"AndroidAppRated", 1},
                                     {"instantWelcomeGived", 1}})
        Preferences::SetInt(key, value);
    Open();
    RunSeconds(1);
    Tap("TournamentButton");
    // The bubble takes its text as it opens, a moment after the press.
    EXPECT_TRUE(RunUntil([&] { return ShowsText(text); }, 0.5f));
    // The second press comes at least two seconds after the first. Three seconds later the first
    // bubble's four are over while the second's are not, so the text must still be there. Another
    // 1.5 seconds make 4.5 since the second press, and it must be gone.
    RunSeconds(2);
    Tap("TournamentButton");
    RunSeconds(3);
    EXPECT_TRUE(ShowsText(text)) << "gone four seconds after the first press";
    // Two bubbles with the same text would pass the check above, so the bubbles are counted as
    // well.
    EXPECT_EQ(Scenes::FindAll<SpechLabel>().size(), 1u);
    RunSeconds(1.5f);
    EXPECT_FALSE(ShowsText(text));
}

// The sync button shows only while logged out, and on the narrowest screen it came over the stack table's.
TEST_F(MenuFrame, TheTopBarsControlsKeepApartAndOnScreenAtEverySizeLoggedInOrOut)
{
    const struct {
        int width, height;
    } cases[] = {{720, 1280}, {1080, 2340}, {768, 1024}};
    for (const auto& each : cases)
        for (const bool loggedOut : {false, true}) {
            SCOPED_TRACE(fmt::format("{}x{} logged out {}", each.width, each.height, loggedOut));
            Display::SetSize(each.width, each.height);
            Open();
            // The button is switched by hand, so both layouts are measured without a login. The
            // frame after it lets the bar arrange itself again.
            menu->topHeader->syncGamebutton->SetActive(loggedOut);
            RunFrames(1);
            std::vector<Rect> shown;
            for (const char* name :
                 {"Coins", "SwapButton", "Diamonds", "StackTableButton", "SyncButton", "SettingsButton"}) {
                const Ref<Object> control = menu->topHeader->GetObject()->FindDescendant(name);
                ASSERT_TRUE(control) << name;
                if (!control->IsActiveInHierarchy())
                    continue;
                const std::optional<Rect> rect = UiQuery::ScreenRect(*control);
                ASSERT_TRUE(rect) << name;
                EXPECT_GE(rect->min.x, 0) << name;
                EXPECT_LE(rect->max.x, float(each.width)) << name;
                // The names are listed from left to right, so a control must begin where the
                // earlier ones have ended. It is compared with each one kept so far, not just its
                // neighbour. Hidden controls are skipped, and the count at the end makes sure that
                // none but the sync button was.
                for (const Rect& other : shown)
                    EXPECT_LE(other.max.x, rect->min.x) << name << " overlaps the control before it";
                shown.push_back(*rect);
            }
            EXPECT_EQ(shown.size(), loggedOut ? 6u : 5u);
        }
}

// The bar is laid out for 750 wide and shrunk on a phone, where its round buttons came out under a finger's height.
TEST_F(MenuFrame, TheTopBarsButtonsTakeAFingerOnAPhone)
{
    Display::SetSize(720, 1280);
    Open();
    menu->topHeader->syncGamebutton->SetActive(true);
    RunSeconds(1);
    for (const char* name : {"SwapButton", "DiamondPlus", "StackTableButton", "SyncButton", "SettingsButton"})
        EXPECT_TRUE(TakesAFinger(name)) << name;
    // The coins' plus shares its name with others of the scene.
    const Ref<Object> plus = menu->topHeader->shopCoinButton->GetObject();
    const Vec2 centre = UiQuery::ScreenCenter(*plus).value();
    // Presses 43.5 above and 43.5 below the middle must both land on this button, so its reach is
    // at least 87 high. The hit may be a child or a larger press area, so the test asks which
    // button would take the press.
    for (const float offset : {-43.5f, 43.5f})
        EXPECT_EQ(UiQuery::PressTarget(UiQuery::HitAt(centre + Vec2(0, offset))), plus) << "the coins' plus " << offset;
}

// The settings' switches and links, the road's VIP button and the set-up's car change are drawn lower than a finger:
// a press reaches past them.
TEST_F(MenuFrame, TheLowButtonsOfTheSettingsTheRoadAndTheSetUpTakeAFingerOnAPhone)
{
    Display::SetSize(720, 1280);
    Preferences::SetString("s_14carId", "s_14");
    Preferences::SetInt("s_14carCollected", 1);
    Preferences::SetInt("RACECOUNT", 1);
    Preferences::SetString("IsFirstOpenGame", "No");
    Open();
    RunSeconds(1.5f);
    // The screens are visited one after another, and the settings and the road are closed before
    // the next button is pressed, because a popup left open would cover what is tried next. The
    // waits let the opening and closing movements finish.
    Tap("SettingsButton");
    RunSeconds(1);
    for (const char* name : {"MusicOff", "MusicOn", "SwipeOff", "privacy", "terms"})
        EXPECT_TRUE(TakesAFinger(name)) << name;
    Tap("CloseSettings");
    RunSeconds(1);
    menu->OnPressedProgressPopup();
    RunSeconds(1);
    EXPECT_TRUE(TakesAFinger("ActivateVip"));
    menu->progressPopup->OnPressedClose();
    RunSeconds(1);
    Tap("PlayButton");
    RunSeconds(2);
    EXPECT_TRUE(TakesAFinger("ChangeCar"));
}

// The profile strip's badge and the garage's two segments fill rows a little lower than a finger.
TEST_F(MenuFrame, TheProfileBadgeAndTheGarageSegmentsTakeAFingerOnAPhone)
{
    Display::SetSize(720, 1280);
    Preferences::SetString("s_14carId", "s_14");
    Preferences::SetInt("s_14carCollected", 1);
    Preferences::SetString("IsFirstOpenGame", "No");
    Open();
    RunSeconds(1.5f);
    EXPECT_TRUE(TakesAFinger("ProfileBadgeButton"));
    // The segments exist in the garage alone, so the test has to go there before it can measure
    // them. The badge is measured first, while the home tab with its strip is still showing.
    Tap("GarageTab");
    RunSeconds(1);
    // The segment shown takes no press: each is tried while the other shows.
    EXPECT_TRUE(TakesAFinger("BoostersSegment"));
    Tap("BoostersSegment");
    RunSeconds(1);
    EXPECT_TRUE(TakesAFinger("CarsSegment"));
}

TEST_F(MenuFrame, TheCoverTakesTheMenusFirstSecondAndAGoneHostIsNoHost)
{
    const Ref<Object> first = Object::Create("Banners");
    first->AddComponent<AdBanner>();
    EXPECT_EQ(AdBanner::Instance(), first->GetComponent<AdBanner>());
    Open();
    EXPECT_TRUE(Shows("SecureMainCover"));
    RunSeconds(1.1f);
    EXPECT_FALSE(Shows("SecureMainCover"));

    // A frame is run after the destruction before the instance is asked for again. The instance
    // must then be empty and not point to the dead host, and a host made later must be found in
    // its place.
    Destroy(first);
    RunFrames(1);
    EXPECT_FALSE(AdBanner::Instance());
    const Ref<Object> second = Object::Create("Banners");
    second->AddComponent<AdBanner>();
    EXPECT_EQ(AdBanner::Instance(), second->GetComponent<AdBanner>()) << "a host after a restart is found";
}

TEST(HomeVersionCheck, CountsOnlyLiveVersionsThatAreNewer)
{
    // The version decides before the build number: 1.5.5 with build 99 is older than 1.5.6 with
    // build 12, while build 13 of the same version is newer. A higher version that is not live
    // does not count. One that cannot be read, 1.5.x, gives no answer at all, which differs from
    // the plain no for an empty list.
    const VersionData running{"1.5.6", "12", true};
    const struct {
        std::vector<VersionData> remote;
        std::optional<bool> newer;
    } cases[] = {{{{"1.5.6", "13", true}}, true},
                 {{{"1.5.5", "99", true}}, false},
                 {{{"1.5.7", "1", false}}, false},
                 {{{"1.6.0", "1", true}}, true},
                 {{{"1.5.6", "12", true}}, false},
                 {{{"1.5.x", "1", true}}, std::nullopt},
                 {{}, false}};
    for (const auto& each : cases)
        EXPECT_EQ(RegimeSelect::IsNewerVersionLive(running, each.remote), each.newer) << each.remote.size();
}

TEST(GarageBadge, CountsNewItemsInRedBeforeUpgradeableOnesInGreen)
{
    PlayerCarData car = GameData::AllPlayerCarData().front();
    car.carLevel = 1;
    car.carCollectedAmount = 1;
    PlayerBoosterData ready = GameData::AllPlayerAbilityDatas().front();
    ready.boosterLevel = 1;
    // Exactly the needed amount is enough for an upgrade. The use count of 1 keeps this booster
    // from counting as new, so it stands for an upgrade alone. The copies below are separate
    // values, so changing one leaves the others as they are.
    ready.abilityCollected = ready.NeededAmountCollectedThisLevel();
    ready.usedCount = 1;
    PlayerBoosterData alsoReady = ready;
    PlayerBoosterData none = ready;
    none.abilityCollected = 0;
    ASSERT_GT(car.NeededCurrentLevelPassAmountOfCard(), 1) << "the car's one card cannot upgrade it";

    // Whether a car is new is stored in the profile and not in the car's own data. The first count
    // is therefore 1 new car and 2 ready boosters, 3 together. With the mark removed, the same
    // arguments give 2 and the badge is no longer the new one.
    PlayerProfile::SaveAsNewCar(car.carId);
    using Badge = BottomHeader::Badge;
    EXPECT_EQ(BottomHeader::GarageBadge({car}, {ready, alsoReady}).count, 3);
    EXPECT_TRUE(BottomHeader::GarageBadge({car}, {ready, alsoReady}).isNew);
    PlayerProfile::RemoveNewCar(car.carId);
    const Badge upgradeable = BottomHeader::GarageBadge({car}, {ready, alsoReady});
    EXPECT_EQ(upgradeable.count, 2);
    EXPECT_FALSE(upgradeable.isNew);
    EXPECT_EQ(BottomHeader::GarageBadge({car}, {none}).count, 0);

    none.usedCount = 0;
    none.abilityCollected = 1;
    EXPECT_TRUE(BottomHeader::GarageBadge({}, {none}).isNew) << "a booster never used, with a card, is new";
}

TEST_F(MenuFrame, SignedInTheSyncButtonStaysAwayAndTheShopOpens)
{
    // The login comes before the menu opens. The same kind of tab that was refused when logged out
    // is now opened, with the top bar left on and the bottom bar taken away. The second opening
    // must not raise the count.
    SignIn();
    Open();
    EXPECT_FALSE(Shows("SyncButton"));
    const Ref<StandInTab> shop = AddTab(MenuTab::Shop, "Shop");
    menu->OpenScreen(shop);
    EXPECT_EQ(shop->opened, 1);
    EXPECT_TRUE(menu->shopButton);
    EXPECT_TRUE(menu->topHeader->GetObject()->IsActiveSelf());
    EXPECT_FALSE(menu->bottomHeader->GetObject()->IsActiveSelf());
    menu->OpenScreen(shop);
    EXPECT_EQ(shop->opened, 1) << "the shop is not opened over itself";
}

TEST_F(MenuFrame, TheBalancesCountToEachNewValue)
{
    PlayerProfile::SetCoin(1000);
    Open();
    EXPECT_TRUE(Shows("\"1000\""));
    PlayerProfile::SetCoin(2500);
    // Half a second in, the label shows neither the old nor the new amount, so a value that jumped
    // at once would fail here. After 1.1 seconds in total the count must have arrived. The
    // diamonds are then given the same 1.1 seconds.
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows("\"1000\"") || Shows("\"2500\"")) << "it counts on the way";
    RunSeconds(0.6f);
    EXPECT_TRUE(Shows("\"2500\""));
    PlayerProfile::SetDiamond(7);
    RunSeconds(1.1f);
    EXPECT_TRUE(Shows("\"7\""));
}

TEST_F(MenuFrame, EachPopupFactoryMakesANewCopyUnderItsParent)
{
    const char* popup = R"xml(<Object name="Made" use="Kit/LeagueScreen" mode="Overlay" order="45"/>)xml";
    // Puts the same small template under the three paths, which are given without their ending.
    // The factories are then compared by what they do with it: two calls give two objects, and the
    // parent depends on the kind of popup.
    for (const char* path : {MenuController::NeedCardPopupPath, MenuController::AdditionalBoosterPopUpPath,
                             MenuController::NeedDiamondPopupPath})
        WriteResource(std::string(path) + ".xml", popup);
    Open();
    const Ref<Object> first = menu->GetNeedCardPopup<Object>();
    const Ref<Object> second = menu->GetNeedCardPopup<Object>();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Parent(), menu->gamepPlayScreen);
    EXPECT_EQ(menu->GetAdditionalBoosterPopUp<Object>()->Parent(), menu->gamepPlayScreen);
    EXPECT_FALSE(menu->GetNeedDiamondPopup<Object>()->Parent()) << "the diamonds' popup stands at the scene's root";
    EXPECT_FALSE(menu->GetNeedDiamondPopupResourceFile<Object>()->IsActiveInHierarchy()) << "the template itself";
}

TEST_F(MenuFrame, ANotificationWaitsForATabAndOneWaitServesThemAll)
{
    Open();
    menu->notifyPopup->SetActive(false);
    // Closing the tabs leaves the notification with no screen to appear on, so the request has to
    // wait. It is made twice, as two callers might. As soon as a tab becomes active, the wait ends
    // and the popup shows.
    menu->CloseAll();
    PlayerProfile::SetRaceCount(3);
    NotifyController::messages.push_back(std::make_shared<AppRateMessageEvent>());
    menu->ShowNotify();
    menu->ShowNotify();
    RunFrames(3);
    EXPECT_FALSE(menu->notifyPopup->GetObject()->IsActiveSelf()) << "no tab is up";
    AddTab(MenuTab::Other, "Tab")->SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(menu->notifyPopup->GetObject()->IsActiveSelf()) << "the rating request is shown on the home tab";
}

TEST_F(MenuFrame, CoinsWaitingTakeThePlayAreaAndAreCollectedOnce)
{
    PlayerProfile::SetIsFirstOpenGame(false);
    PlayerProfile::SetRaceCount(3);
    NotifyController::messages.push_back(std::make_shared<CoinMessage>(500));
    const auto collecting = [] {
        return int(std::ranges::count_if(NotifyController::messages, [](const NotifyController::Message& m) {
            return bool(std::dynamic_pointer_cast<AutomaticCollectMessageEvent>(m));
        }));
    };
    // Keeps the highest count seen, because a message may have left the queue again by the time
    // Open returns. The handler is added before Open, since the coins are handed over while the
    // menu starts.
    int announced = 0;
    NotifyController::OnNotifyAdded.Add([&] { announced = std::max(announced, collecting()); });
    Open();
    const Ref<RegimeSelect> regime = Regime();
    EXPECT_FALSE(Shows("PlayPanel"));
    EXPECT_EQ(announced, 1) << "the waiting coins are handed to the automatic collection, announced";
    ASSERT_TRUE(regime->CollectablesView);
    EXPECT_TRUE(regime->CollectablesView->GetObject()->IsActiveSelf()) << "shown in the play area's place";
    // Asks for the same decision a second time while the coins are being collected. A second
    // collection in the queue would pay or show them twice, so there may be at most one.
    regime->EvaluateAcceptButton();
    EXPECT_LE(collecting(), 1) << "one collection at a time";
    EXPECT_EQ(regime->acceptButton->GetObject()->Parent()->IsActiveSelf(), false);
}

TEST_F(MenuFrame, ANewerLiveVersionIsAnnouncedOnceARun)
{
    // Takes the running version and raises just its build number, so the notice does not depend on
    // which version the game has. It must also be live to count. The list is filled before Open,
    // since the check is made as the home tab first shows.
    VersionScriptaleObject::playfabVersions = {GameData::GetCurrentVersionData()};
    VersionScriptaleObject::playfabVersions[0].buildNumber = "999999";
    VersionScriptaleObject::playfabVersions[0].isLive = true;
    const auto updates = [] {
        return std::ranges::count_if(NotifyController::messages, [](const NotifyController::Message& m) {
            return bool(std::dynamic_pointer_cast<NewUpdateAvailableMessageEvent>(m));
        });
    };
    int seen = 0;
    NotifyController::OnNotifyAdded.Add([&] { seen += updates() > 0; });
    Open();
    EXPECT_TRUE(RegimeSelect::isCheckhedApplicationVersion);
    EXPECT_GE(seen, 1);
    menu->OpenScreen(AddTab(MenuTab::Other, "Tab"));
    // Counted while another tab is up, so that the return to home is the one thing that could add
    // a notice. The count may fall, if a notice was shown meanwhile, but it must not rise.
    const int before = int(updates());
    menu->OpenScreen(menu->FindScreen<PlayScreen>());
    EXPECT_LE(int(updates()), before) << "a second showing queues no second notice";
}

TEST_F(MenuFrame, BackOnTheHomeTabTheTrophyBarShowsTheStoredStanding)
{
    Open();
    const Ref<ProgressRibbon> ribbon = menu->profileBar->GetComponentInChildren<ProgressRibbon>();
    ASSERT_TRUE(ribbon);
    EXPECT_EQ(ribbon->ViewPercentage(), 0);
    // Seven above the level's start, so the bar is not at a level's edge, where a wrong share
    // could pass unnoticed. The expected level and share come from the same profile functions that
    // the rest of the game uses, so a new trophy table does not break the test.
    const int trophies = RegimeProfile::GetNeededTrophyForThisLevel(4) + 7;
    RegimeProfile::SaveRegimeTrophy(GameData::StreetRegimeId, trophies);
    // Saving alone is not what is tested: the home tab is left and opened again, and the ribbon
    // must then show the stored trophies. A frame after each change lets the tabs settle.
    menu->OpenScreen(AddTab(MenuTab::Garage, "Tab"));
    RunFrames(1);
    menu->OpenScreen(menu->FindScreen<PlayScreen>());
    RunFrames(1);
    EXPECT_EQ(ribbon->ViewPercentage(), trophies);
    EXPECT_EQ(ribbon->ViewLevel(), RegimeProfile::GetRegimeTrophyLevel(trophies));
    EXPECT_EQ(ribbon->ViewLevelPercentage(), RegimeProfile::RegimeTrophyLevelPercentage(trophies));
}
