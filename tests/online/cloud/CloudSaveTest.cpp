/*
 * Runs the cloud save controller against a test backend and compares the backend's records with
 * the values stored locally. Each test stores a player, starts an upload, download or overwrite,
 * and lets frames pass until a callback fires, because the answers come later than the calls.
 * Sign-in decides whether anything is sent, so tests call it before the transfer they mean to
 * succeed. The backend is switched off in places to show that a failure reaches the caller and
 * leaves local values or remaining records alone.
 */
#include "online/cloud/PlayfabCloudStorageController.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "engine/scene/Time.h"
#include "online/ServiceHost.h"
#include "online/SignIn.h"
#include "services/Services.h"
#include "services/backend/Backend.h"

namespace {

using Records = std::map<std::string, std::string>;

// Asks for the player's records with an empty key list and waits for the answer. The optional
// tells an answer without records from no answer; with none, value() throws and the test ends
// there. The copy into an ordered map lets tests compare the whole content without caring about
// order.
Records Cloud()
{
    std::optional<DataRecords> records;
    Backend::GetUserData(PlayFabLoginController::UniqePlayfabId, {},
                         {.succeeded = [&](const DataRecords& answer) { records = answer; }});
    RunUntil([&] { return records.has_value(); }, 1);
    return {records.value().begin(), records->end()};
}

class CloudSave : public testing::Test {
protected:
    // Member initialisers run before this body, so the controller is already fetched when the
    // small balance is put in use.
    CloudSave() { UseSmallBalance(); }

    /// Runs the upload to its end, and gives the seconds it took.
    float Upload()
    {
        bool done = false;
        const float start = Time::Now();
        cloud->SendAllDatasToPlayfab([&] { done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; }, 5));
        // These two frames count in the returned time, so a test that checks the duration must
        // allow for them.
        RunFrames(2);
        return Time::Now() - start;
    }

    Ref<PlayfabCloudStorageController> cloud = PlayfabCloudStorageController::Instance();
};

/// A player some way in, with something in every group of the upload.
void StoreAPlayer()
{
    // The C++ type of each value picks the tag it carries in the cloud: 250 goes up as
    // System.Int32_250, 4.99f as System.Single_4.99 and "tr" as System.String_tr. The starred keys
    // already hold a name, a tag and a value, and go up unchanged.
    Store({{"Coin", 250},
           {"Diamond", 40},
           {"NoAds", 1},
           {"Star", 3},
           {"NickName", "Rider"},
           {"FlagName", "tr"},
           {"EarnedCoin", 900},
           {"streetRegime_1_regime_trophy", 120},
           {"streetRegime_1RegimeOpened", "RegimeOpened"},
           {"RACECOUNT", 4},
           {"IsFirstOpenGame", "No"},
           {"starter_pack_given", 1},
           {"TotalTransaction", 4.99f},
           {"AnyConsumablePurchased", 1},
           {"VipCycleDate", "01/06/2025 12:00:00"},
           {"VipCycleNumberConstant", 2},
           {"VipMembership", 1},
           {"*WW", "WatchAndWinEndTime+System.String_x"},
           {"*DR", "DailyRewardEndofTime+System.String_y"},
           {"*DC", "DailyCoinResetTime+System.String_z"},
           {"*DL", "DailyLootEndTime+System.String_w"},
           {"CompletedBossLeagueIds", "b1"}});
}

TEST_F(CloudSave, AnUploadLeavesEveryGroupInTheCloudToTheCharacter)
{
    SignIn();
    StoreAPlayer();
    Upload();
    // The whole map is compared, so an extra record fails as surely as a missing one. Several
    // records, such as SpinWheelDatas and RatePopupShowed, were never stored by the test and go up
    // with default values. In a packed table the column names come first, then their types, then
    // the rows: (missile_01+0+1+0+10) means not collected, level 1, used 0 times, 10 remaining.
    // IsFirstOpenGame travels inside *T and has no record of its own.
    const Records expected = {
        {"*B", "(boosterId+abilityCollected+abilityLevel+usedCountOfBooster+remainingAmount)&(System.String+System."
               "Int32+System.Int32+System.Int32+System.Int32)#(turbo_1+0+1+0+0),(slick_1+0+1+0+0),(sleep_1+0+1+0+0),("
               "shockwave_1+0+1+0+3),(missile_01+0+1+0+10),(shield_01+0+1+0+10),(shockmine_1+0+1+0+3),(sabotage_01+0+1+"
               "0+3),(beam_01+0+1+0+3),(zap+0+1+0+3)"},
        {"*C", "(carId+Level+carCollected+levelconfigMultiplier+RacedCount+CarWon+currentCarSkin+carSkin+carColors+"
               "carColorID+colorPicker)&(System.String+System.Int32+System.Int32+System.Single+System.Int32+System."
               "Int32+System.String+System.String+System.String+System.String+System.String)#(a+1+0+1+0+0+plain+plain+"
               "0-2+0+-1),(boss+1+0+1+0+0+plain+plain+0-2+0+-1)"},
        {"*DC", "DailyCoinResetTime+System.String_z"},
        {"*DL", "DailyLootEndTime+System.String_w"},
        {"*DR", "DailyRewardEndofTime+System.String_y"},
        {"*L", "[]"},
        {"*M", "(mission_id+mission_type+mission_coin+mission_finish_pole+mission_car_id+mission_booster_id+mission_"
               "target_complete+mission_completed_count+mission_diamond+mission_key+mission_endTime+mission_claimed+"
               "mission_xp)&(System.String+System.Int32+System.Int32+System.Int32+System.String+System.String+System."
               "Int32+System.Int32+System.Int32+System.Int32+System.String+System.Int32+System.Int32)#"},
        {"*SL", ""},
        {"*T", "(IsFirstOpenGame)#(System.String)?(No)"},
        {"*WW", "WatchAndWinEndTime+System.String_x"},
        {"AnyConsumablePurchased", "System.Int32_1"},
        {"BoostersTime",
         R"(System.String_[{"key":"shockwave_1","value":""},{"key":"missile_01","value":""},{"key":"shield_01","value":""},{"key":"shockmine_1","value":""},{"key":"sabotage_01","value":""},{"key":"beam_01","value":""}])"},
        {"Coin", "System.Int32_250"},
        {"CompletedBossLeagueIds", "System.String_b1"},
        {"Diamond", "System.Int32_40"},
        {"EarnedCoin", "System.Int32_900"},
        {"FlagName", "System.String_tr"},
        {"InstantPerfectTiming", R"(System.String_{"instantTime":"","perfectTime":""})"},
        {"IsDefaultMissionsUsed", "System.Int32_0"},
        {"LeagueProfile",
         R"([{"leagueId":"l1","shownOpenedMessage":false,"winResult":[]},{"leagueId":"l2","shownOpenedMessage":false,"winResult":[]},{"leagueId":"l3","shownOpenedMessage":false,"winResult":[]}])"},
        {"MissionGivedRewardCount", "System.Int32_0"},
        {"NickName", "System.String_Rider"},
        {"NoAds", "System.Int32_1"},
        {"RACECOUNT", "System.Int32_4"},
        {"RatePopupShowed", "System.Int32_0"},
        {"ShowedPerfectLaunchToolTip", "System.Int32_0"},
        {"SpinWheelDatas", R"(System.String_{"currentOrder":1,"nextOpenTime":"","havePayment":false})"},
        {"Star", "System.Int32_3"},
        {"TotalTransaction", "System.Single_4.99"},
        {"VipCycleDate", "System.String_01/06/2025 12:00:00"},
        {"VipCycleNumberConstant", "System.Int32_2"},
        {"VipMembership", "System.Int32_1"},
        {"missionKeyCount", "System.Int32_0"},
        {"missionKeyRewardCount", "System.Int32_0"},
        {"starter_pack_given", "System.Int32_1"},
        {"streetRegime_1RegimeOpened", "System.String_RegimeOpened"},
        {"streetRegime_1_regime_trophy", "System.Int32_120"},
    };
    EXPECT_EQ(Cloud(), expected);
}

TEST_F(CloudSave, AnUploadWhileLoggedOutOrOverridingSendsNothingAndStillSucceeds)
{
    StoreAPlayer();
    // Logged out, the upload still runs through its waits and calls back, which takes about 2.9
    // seconds with the two extra frames. The cloud can only be read after the sign-in that
    // follows.
    EXPECT_NEAR(Upload(), 2.9f, 0.1f);
    SignIn();
    EXPECT_EQ(Cloud(), Records{});
    // Now the player is signed in, so only the override flag can be what holds the records back.
    PlayerProfile::SetIsOverrideDatas(true);
    Upload();
    EXPECT_EQ(Cloud(), Records{});
}

TEST_F(CloudSave, ADownloadGivesBackWhatWasUploadedAndDropsOnlyUnreadableRecords)
{
    SignIn();
    StoreAPlayer();
    // Taken before the car goes to level 2, so that level is not in this snapshot and gets a check
    // of its own after the download.
    const StoredValues player = LocalValues();
    PlayerCarData car = PlayerProfile::GetPlayerCarData("a").value();
    car.carLevel = 2;
    PlayerProfile::SavePlayerCarData(car, false);
    Upload();
    const Records uploaded = Cloud();

    // Damages the copy in several ways: a booster row with a word where a number belongs, a record
    // without a type tag, a tag of a type that is not read, and a number that does not parse. *P
    // is well formed, yet it must not end up in the local save either.
    Backend::UpdateUserData({{"*B", "(id+Level)&(System.String+System.Int32)#(zap+x)"},
                             {"*P", "System.Int32_5"},
                             {"Bare", "Yes"},
                             {"Double", "System.Double_2"},
                             {"Spent", "System.Int32_many"}});
    RunFrames(1);
    bool succeeded = false;
    // Both values exist only locally. zapLevel shows that the unreadable booster table brings
    // nothing back and that the old 3 does not survive in its place.
    Preferences::SetInt("zapLevel", 3);
    Preferences::SetInt("OnlyHere", 1);
    cloud->GetAllDatasFromPlayFab([&] { succeeded = true; }, {}, true);
    // No frame has run since the call, so the local save must still be whole. Wiping it before the
    // answer would lose the player's progress if the download then failed.
    EXPECT_EQ(Preferences::GetInt("OnlyHere"), 1) << "wiped before the answer";
    ASSERT_TRUE(RunUntil([&] { return succeeded; }, 1));

    // Not const, because the lookups below use operator[], which adds a default for a missing key
    // and lets the comparison fail instead of throwing.
    StoredValues downloaded = LocalValues();
    for (const char* dropped : {"OnlyHere", "zapLevel", "*P", "P", "Bare", "Double", "Spent"})
        EXPECT_FALSE(downloaded.contains(dropped)) << dropped;
    // Starred keys are left out because the download unpacks them: *DC comes back as
    // DailyCoinResetTime with the value z, as checked below.
    for (const auto& [key, value] : player)
        if (!key.starts_with("*"))
            EXPECT_EQ(downloaded[key], value) << key;
    EXPECT_EQ(downloaded["aLevel"], Preferences::Value(2));
    EXPECT_EQ(downloaded["IsFirstOpenGame"], Preferences::Value("No"));
    EXPECT_EQ(downloaded["DailyCoinResetTime"], Preferences::Value("z"));
    // These two records carry no type tag in the cloud and are stored as the plain text they are,
    // unlike the untagged Bare record, which is dropped.
    EXPECT_EQ(downloaded["LeagueProfile"], Preferences::Value(uploaded.at("LeagueProfile")));
    EXPECT_EQ(downloaded["*L"], Preferences::Value(uploaded.at("*L")));
}

TEST_F(CloudSave, ACopyThatLostEveryCarOfAPlayerWhoHasRacedAsksForAFirstCarAgain)
{
    SignIn();
    struct Case {
        const char* races;
        const char* cars;
        bool asks;
    };
    // Two columns are enough, since a table names its own columns and need not have all those an
    // upload writes.
    const char* columns = "(carId+carCollected)&(System.String+System.Int32)#";
    // In the first case no car counts as owned: a has 0, boss has a negative amount, and gone is
    // not among the cars this balance uploads. With boss at 2 one car is left, so nothing is
    // asked. In the last case the player has no car but has not raced either.
    for (const Case& c : {Case{"System.Int32_4", "(a+0),(boss+-5),(gone+3)", true},
                          Case{"System.Int32_4", "(a+0),(boss+2)", false}, Case{"System.Int32_0", "(a+0)", false}}) {
        // The question asked by the case before went to the cloud too.
        LetTheCloudCatchUp();
        // The empty optional removes the record of the question, so an answer left by the case
        // before cannot come down with this download.
        Backend::UpdateUserData(
            {{"RACECOUNT", c.races}, {"*C", std::string(columns) + c.cars}, {"showSelectedFirstCar", std::nullopt}});
        RunFrames(1);
        bool done = false;
        cloud->GetAllDatasFromPlayFab([&] { done = true; }, {}, true);
        ASSERT_TRUE(RunUntil([&] { return done; }, 1));
        EXPECT_EQ(PlayerProfile::ShowSelectedFirstCar(), c.asks) << c.cars << " " << c.races;
    }
}

TEST_F(CloudSave, AFailedDownloadKeepsTheSave)
{
    StoreAPlayer();
    const StoredValues before = LocalValues();
    int failures = 0;
    // Logged out, the failure is reported within the call itself; no frame runs before the count
    // is checked.
    cloud->GetAllDatasFromPlayFab(
        {}, [&] { ++failures; }, true);
    EXPECT_EQ(failures, 1);
    SignIn();
    // Signed in with the backend off, the request does go out and its failure needs frames to
    // arrive. The final comparison covers both attempts, so neither may touch a local value.
    ServiceHost::SetUp("backend", false);
    cloud->GetAllDatasFromPlayFab([] { ADD_FAILURE(); }, [&] { ++failures; }, true);
    RunFrames(2);
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(LocalValues(), before);
}

TEST_F(CloudSave, AnOverwriteDeletesInGroupsOfFiveAndReportsARefusedGroup)
{
    SignIn();
    DataUpdate records;
    for (int i = 0; i < 12; ++i)
        records[fmt::format("key{:02}", i)] = "System.Int32_1";
    Backend::UpdateUserData(records);
    RunFrames(1);

    // Holds each new record count once. Twelve records deleted five at a time leave 7, then 2,
    // then 0.
    std::vector<std::size_t> left;
    bool done = false;
    const float start = Time::Now();
    float took = 0;
    cloud->RemoveAllDatasFromCloudAndSendLocalDatas(
        [&] {
            done = true;
            took = Time::Now() - start;
        },
        [] { ADD_FAILURE(); });
    // Samples more often than the groups follow each other, about 0.3 seconds apart, so no count
    // is missed. The two second limit ends the loop if the callback never comes.
    while (!done && Time::Now() - start < 2) {
        RunSeconds(0.1f);
        if (left.empty() || left.back() != Cloud().size())
            left.push_back(Cloud().size());
    }
    // Three groups, each followed by its wait.
    EXPECT_NEAR(took, 0.9f, 0.06f);
    EXPECT_EQ(left, (std::vector<std::size_t>{7, 2, 0}));

    // The backend goes away after the first group: the rest are kept, and the caller hears of it.
    Backend::UpdateUserData(records);
    RunFrames(1);
    bool failed = false;
    cloud->RemoveAllDatasFromCloudAndSendLocalDatas([] { ADD_FAILURE(); }, [&] { failed = true; });
    RunFrames(2);
    // By now the first five records are gone and the next group is still waiting, so the refusal
    // hits the second group.
    ServiceHost::SetUp("backend", false);
    RunSeconds(2);
    // The backend must be back before the records are read, or Cloud() gets no answer. It then
    // finds 12 - 5 = 7 records.
    ServiceHost::SetUp("backend", true);
    EXPECT_TRUE(failed);
    EXPECT_EQ(Cloud().size(), 7u);

    // With the backend off from the start, the failure has to arrive within two frames, without
    // any group wait.
    ServiceHost::SetUp("backend", false);
    failed = false;
    cloud->RemoveAllDatasFromCloudAndSendLocalDatas([] { ADD_FAILURE(); }, [&] { failed = true; });
    RunFrames(2);
    EXPECT_TRUE(failed);
}

} // namespace
