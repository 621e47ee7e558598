/*
 * Runs the game from its first scene through sign-in and the choice between two saves to the menu,
 * with restarts, outages and reinstalls on the way. A League is the running game: tests drive it
 * with scripted commands or let time pass, then read the static state of login, profile and
 * backend. A test that gives League a folder can end one run and begin another there with the same
 * player. The conflict rule is also checked alone, as a table.
 */
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "events/tournaments/PlayfabTournamentsController.h"
#include "leagues/RegimeProfile.h"
#include "online/LeagueGame.h"
#include "online/ServiceHost.h"
#include "online/analytics/AnalyticController.h"
#include "online/cloud/PlayfabCloudStorageController.h"
#include "online/leaderboards/LeaderBoardController.h"
#include "online/login/PlayFabLoginController.h"
#include "online/startup/LoadingAnimation.h"
#include "online/startup/StartPopups.h"
#include "online/startup/SyncController.h"
#include "online/startup/SyncMessageBox.h"
#include "race/flow/GameController.h"
#include "services/backend/Backend.h"
#include "shop/AppPurchaseController.h"
#include "shop/VipSubscriptionController.h"
#include "tutorial/firstcar/SelectYourFirstCarMessageEventView.h"

namespace {

// Returns the record with its type prefix, or an empty string if there is none, so a missing
// record cannot pass for a stored zero, "System.Int32_0".
std::string TrophyRecord(const DataRecords& records)
{
    const auto found = records.find("streetRegime_1_regime_trophy");
    return found == records.end() ? "" : found->second;
}

DataRecords CloudOf(const std::string& player)
{
    DataRecords records;
    // The answer arrives by callback into a local, so a frame has to run before the function
    // returns. If nothing arrives in that frame, the result is empty, which reads like a player
    // without records.
    Backend::GetUserData(player, {}, {nullptr, [&](const DataRecords& answer) { records = answer; }, {}});
    RunFrames(1);
    return records;
}

// Lists the root objects with the number of components under them, hidden ones included, so that a
// failed object count shows which root grew.
[[maybe_unused]] std::string Census()
{
    std::string out;
    for (const Ref<Object>& root : Scenes::Roots())
        out += fmt::format("{}:{} ", root->Name(), root->GetComponentsInChildren<Component>(Hidden::Include).size());
    return out;
}

template <class Service>
size_t Count()
{
    // Hidden objects count too, so an inactive duplicate of a service is found as well.
    return Scenes::FindAll<Service>(Hidden::Include).size();
}

} // namespace

TEST(StartUp, ANewPlayerSeesEachStepAndTheirIdAndReachesTheMenu)
{
    League league;
    // The frame-rate question comes once a run, so a restart would build one popup fewer. The scripted first race,
    // which a new player's menu would start, is taken as run.
    Preferences::SetInt("isFramteRateMessageShow", 1);
    Preferences::SetString("GameTutorialCompleted", "Yes");
    ASSERT_TRUE(RunUntil([] { return PlayFabLoginController::IsPlayfabLogged(); }, 2));
    RunFrames(2);
    const auto bar = Scenes::Find<LoadingAnimation>();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->PlayerIdText->GetObject()->IsActiveInHierarchy());
    EXPECT_EQ(bar->PlayerIdText->Text(), "Player ID: " + PlayFabLoginController::UniqePlayfabId);

    const auto states = league.StatesUntilTheMenu(10);
    EXPECT_EQ(states, (std::vector<std::string>{"Loading...", "Signed in", "Loading...", "Getting the garage ready...",
                                                "Warming up the engines..."}));
    EXPECT_FALSE(PlayerProfile::IsOverrideDatas());
    EXPECT_TRUE(GameController::haveInternet);
    // A new player's zero is really uploaded: the record exists and carries its integer prefix.
    EXPECT_EQ(TrophyRecord(CloudOf(PlayFabLoginController::UniqePlayfabId)), "System.Int32_0");

    // The menu's restart builds the same menu, with each service once. The menu has marked the first open done by then,
    // or the start-up would ask which save to keep.
    PlayerProfile::SetIsFirstOpenGame(false);
    // If the choice of the first car is open it is answered here, so that its objects stay out of
    // the count taken below.
    if (const auto choice = Scenes::Find<SelectYourFirstCarMessageEventView>()) {
        choice->SelectRight();
        choice->OnPressedDone();
    }
    RunSeconds(1);
    // The baseline for the restart. A service that outlived the restart and was built again would
    // raise the later count.
    const int menuObjects = Object::LiveCount();
    Scenes::Load("DestroyScene");
    // Without this wait the old menu could pass for the new one, and the checks below would look
    // at the run before the restart.
    ASSERT_TRUE(RunUntil(&League::Restarting, 1));
    league.StatesUntilTheMenu(15);
    RunSeconds(1);
    EXPECT_EQ(Object::LiveCount(), menuObjects);
    EXPECT_EQ(Count<PlayFabLoginController>(), 1u);
    EXPECT_EQ(Count<LeaderBoardController>(), 1u);
}

TEST(StartUp, WithTheBackendDownEachRestartBuildsTheSameScreenAndOfflinePlayReachesTheMenu)
{
    League league;
    ASSERT_TRUE(league.Play("service backend down\nuntil RestartButton 5"));
    RunFrames(2);
    // Taken two frames after the restart button can be reached; the loop measures at the same
    // point, so the counts can be compared.
    const int coldObjects = Object::LiveCount();

    // The second pass starts from a screen that was itself built by a restart, so it also catches
    // what a restart leaves behind for the next.
    for (int restart = 0; restart < 2; ++restart) {
        ASSERT_TRUE(league.Play("tap RestartButton"));
        ASSERT_TRUE(RunUntil(&League::Restarting, 1));
        ASSERT_TRUE(league.Play("until RestartButton 8"));
        RunFrames(2);
        EXPECT_EQ(Object::LiveCount(), coldObjects) << "after restart " << restart + 1 << Census();
        EXPECT_EQ(Count<PlayFabLoginController>(), 1u);
        EXPECT_EQ(Count<PlayfabCloudStorageController>(), 1u);
        EXPECT_EQ(Count<LeaderBoardController>(), 1u);
        EXPECT_EQ(Count<AnalyticController>(), 1u);
        EXPECT_EQ(Count<PlayfabTournamentsController>(), 1u);
        EXPECT_EQ(Count<SyncMessageBox>(), 1u);
    }

    // Goes back once before continuing, to show that the offline question returns to the screen
    // with the restart button.
    ASSERT_TRUE(league.Play("tap PlayOfflineButton\ntap BackButton\nuntil RestartButton 1\n"
                            "tap PlayOfflineButton\ntap ContinueButton\nuntil \"NO CONNECTION TO THE SERVERS\" 1"));
    EXPECT_EQ(Count<SyncMessageBox>(), 0u);
    const auto states = league.StatesUntilTheMenu(10);
    EXPECT_TRUE(std::ranges::find(states, "Playing offline...") != states.end());
    // Offline play leaves this flag raised. The signed-in restart at the end of the test must
    // lower it.
    EXPECT_TRUE(PlayerProfile::IsOverrideDatas());

    // The menu's sync button restarts in the same way, and with the backend back it signs in.
    ASSERT_TRUE(league.Play("service backend up"));
    Scenes::Load("DestroyScene");
    ASSERT_TRUE(RunUntil(&League::Restarting, 1));
    league.StatesUntilTheMenu(15);
    EXPECT_TRUE(PlayFabLoginController::IsPlayfabLogged());
    EXPECT_FALSE(PlayerProfile::IsOverrideDatas());
}

TEST(StartUp, AReinstallChoosesBetweenTheCloudCopyAndThisOne)
{
    const auto profile = TestFolder() / "phone";
    std::filesystem::create_directories(profile);
    std::string player;
    {
        League first(profile);
        ASSERT_TRUE(RunUntil(&League::InMenu, 10));
        // Gives the cloud copy a value that a fresh save, with 0 trophies, cannot be mistaken for.
        RegimeProfile::SaveRegimeTrophy(GameData::StreetRegimeId, 1500);
        player = PlayFabLoginController::UniqePlayfabId;
        // The upload needs frames to reach the backend before the League closes.
        RunFrames(2);
    }
    // Deletes the two save files and leaves the rest of the folder, so the device looks new while
    // the backend still knows the player. It runs before each of the three choices, as the run
    // before has written a save again.
    const auto reinstall = [&] {
        for (const char* file : {"save.db", "save.good.db"})
            std::filesystem::remove(profile / file);
    };
    const std::string level = std::to_string(RegimeProfile::GetRegimeTrophyLevel(1500));

    reinstall();
    {
        League again(profile);
        // The backend goes down while the question is open, so the download that the player picks
        // must fail.
        ASSERT_TRUE(again.Play("until DownloadButton 5\nservice backend down\ntap DownloadButton\n"
                               "until \"THE CLOUD SAVE COULD NOT BE READ: KEEPING THIS ONE\" 2"));
        EXPECT_TRUE(RunUntil(&League::InMenu, 10));
        EXPECT_EQ(RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId), 0);
        EXPECT_TRUE(PlayerProfile::IsOverrideDatas());
        ASSERT_TRUE(again.Play("service backend up"));
        // The cloud still holds 1500, so falling back to the empty local save did not overwrite
        // it. The next choice depends on that.
        EXPECT_EQ(TrophyRecord(CloudOf(player)), "System.Int32_1500");
    }

    reinstall();
    {
        League again(profile);
        ASSERT_TRUE(again.Play("until DownloadButton 5"));
        EXPECT_TRUE(GameScreen::ShowsText("Your cloud save is at level " + level));
        ASSERT_TRUE(again.Play("tap DownloadButton"));
        EXPECT_TRUE(RunUntil(&League::InMenu, 10));
        EXPECT_EQ(PlayFabLoginController::UniqePlayfabId, player);
        EXPECT_EQ(RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId), 1500);
        EXPECT_FALSE(PlayerProfile::IsOverrideDatas());
    }

    reinstall();
    {
        // Overwriting comes last, because it replaces the 1500 trophies that the other two choices
        // need in the cloud.
        League again(profile);
        ASSERT_TRUE(again.Play("until OverwriteButton 5\ntap OverwriteButton"));
        EXPECT_TRUE(RunUntil(&League::InMenu, 10));
        EXPECT_EQ(TrophyRecord(CloudOf(player)), "System.Int32_0");
    }
}

TEST(StartUp, AFinishingChainThatStallsStartsAgainFromTheFirstScene)
{
    // A menu that cannot be built holds the start scene where it is.
    WriteResource("Scenes/MenuScene.xml", "<Scene><Nothing/></Scene>");
    // Declared before the League, so that it hears errors from the start of the run.
    LogCapture log;
    League league;
    // The watchdog starts with the finishing sequence, which shows its step on the bar.
    ASSERT_TRUE(league.Play("until \"GETTING THE GARAGE READY...\" 5"));
    const Ref<SyncController> first = Scenes::Find<SyncController>();
    // The two waits bracket the watchdog: the controller is still there after 11.8 seconds and
    // gone after 12.2.
    RunSeconds(11.8f);
    EXPECT_TRUE(first);
    RunSeconds(0.4f);
    EXPECT_FALSE(first);
    // The old reference is empty, so a controller found now belongs to the start that followed.
    EXPECT_TRUE(Scenes::Find<SyncController>());
    EXPECT_FALSE(log.errors.empty());
}

TEST(StartUp, AChoiceWithoutItsTextStillOpensAndNamesTheLevel)
{
    // Leaves a single text in the table, so the choice popup finds none for its message.
    WriteResource("Texts/English/SyncScene.json", R"({"StateText_Loading": "Loading..."})");
    const auto profile = TestFolder() / "phone";
    std::filesystem::create_directories(profile);
    {
        League first(profile);
        ASSERT_TRUE(RunUntil(&League::InMenu, 12));
    }
    for (const char* file : {"save.db", "save.good.db"})
        std::filesystem::remove(profile / file);
    League again(profile);
    // The first run earned no trophies, so cloud and device both hold 0, and on a first open a tie
    // still asks.
    ASSERT_TRUE(again.Play("until DownloadButton 5"));
    const auto choice = Scenes::Find<SureOverrideDataPopup>();
    ASSERT_TRUE(choice);
    // Without a text to put it in, the level number stands alone on the label.
    EXPECT_EQ(choice->dowlandMessage->Text(), std::to_string(RegimeProfile::GetRegimeTrophyLevel(0)));
}

TEST(StartUp, TheStartClearsTheShopsListWithItsFlag)
{
    // The list and the flag are static, so they are filled before the League exists, as an earlier
    // run in the same process could leave them.
    AppPurchaseController::ShopPacks.push_back({"starter", "Starter"});
    AppPurchaseController::IsCatalogInitiliazed = true;
    League league;
    RunFrames(2);
    EXPECT_TRUE(AppPurchaseController::ShopPacks.empty());
    EXPECT_FALSE(AppPurchaseController::IsCatalogInitiliazed);
}

// A membership bought on another device, or whose local value was lost, is read back from the cloud at each start.
TEST(StartUp, TheMembershipIsReadBackFromTheCloud)
{
    const auto profile = TestFolder() / "phone";
    std::filesystem::create_directories(profile);
    {
        League first(profile);
        Preferences::SetString("GameTutorialCompleted", "Yes");
        ASSERT_TRUE(RunUntil(&League::InMenu, 10));
        VipSubscriptionController::SetMembership(VipSubscriptionController::Membership::Renewing);
        // Gives the membership time to reach the cloud before the local key is deleted.
        RunFrames(2);
        Preferences::DeleteKey(VipSubscriptionController::MembershipKey);
        RunFrames(2);
    }
    // The save files stay, but the membership key is gone from them, so the value read below has
    // to come from the cloud.
    League again(profile);
    ASSERT_TRUE(RunUntil(&League::InMenu, 10));
    EXPECT_EQ(VipSubscriptionController::GetMembership(), VipSubscriptionController::Membership::Renewing);
}

TEST(StartUp, TheConflictRuleAsksOnlyWhenTheCloudMayHoldMore)
{
    using R = SyncController::Reconcile;
    struct Case {
        bool firstOpen;
        std::optional<int> cloud;
        int local;
        R expected;
    };
    // On a first open a smaller cloud count uploads, an equal or larger one asks, and an unknown
    // one brings the failure popup. Later starts ask only when the cloud holds more: 30 against 20
    // asks, 20 against 20 uploads, and so does an unknown count.
    const Case cases[] = {
        {true, 10, 20, R::Upload},  {true, 20, 20, R::Ask},          {true, 0, 0, R::Ask},
        {true, 30, 20, R::Ask},     {true, {}, 20, R::FailurePopup}, {false, 10, 20, R::Upload},
        {false, 20, 20, R::Upload}, {false, 30, 20, R::Ask},         {false, {}, 20, R::Upload},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SyncController::ConflictRule(c.firstOpen, c.cloud, c.local), c.expected)
            << c.firstOpen << " " << c.cloud.value_or(-1) << " " << c.local;

    // Only the integer prefix followed by a number counts: "System.Int32_740" gives 740, while a
    // string record, a bare "740" and a number that cannot be read give 0, like a missing record.
    const std::pair<DataRecords, int> clouds[] = {
        {{}, 0},
        {{{"streetRegime_1_regime_trophy", "System.Int32_740"}}, 740},
        {{{"streetRegime_1_regime_trophy", "System.String_740"}}, 0},
        {{{"streetRegime_1_regime_trophy", "740"}}, 0},
        {{{"streetRegime_1_regime_trophy", "System.Int32_x"}}, 0},
    };
    for (const auto& [records, trophies] : clouds)
        EXPECT_EQ(SyncController::CloudTrophies(records), trophies) << TrophyRecord(records);
}
