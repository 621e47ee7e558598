/*
 * Follows the login controller through a new account's name and flag, and through the loop that
 * reports the connection. Local profile values are set first, then requests and timers run, and
 * the results are read from the backend profile and from the listener.
 */
#include "core/profile/PlayerProfile.h"
#include "engine/storage/Preferences.h"
#include "online/ServiceHost.h"
#include "online/SignIn.h"
#include "race/flow/GameController.h"

TEST(Login, ANewAccountTakesItsFlagFromItsLocationAndGetsAFullName)
{
    // Set before signing in, as the account's location comes from it; the tr it gives must replace
    // the stored fr.
    setenv("LC_ALL", "tr_TR.UTF-8", 1);
    Preferences::SetString("FlagName", "fr");
    PlayerProfile::SetNickName("ElevenChars");
    const auto login = PlayFabLoginController::Instance();
    SignIn();
    login->CheckOldUserName();
    RunSeconds(0.5f);

    EXPECT_TRUE(login->titleIdSetted);
    EXPECT_EQ(Preferences::GetString("FlagName"), "tr");
    EXPECT_TRUE(PlayerProfile::RealName().starts_with("ID"));
    EXPECT_TRUE(PlayerProfile::IsNameSuccesfullChangedOnPlayfab());

    BackendProfile profile;
    PlayerProfile::SetFlagName("jp");
    login->ChangeFlagOfPlayer();
    login->SetDisplayNameForPlayer("x", false);
    // Sent in the same frame as the two changes above, yet its answer already shows both.
    login->GetPlayerProfile([&](const BackendProfile& answer) { profile = answer; }, {});
    RunFrames(1);
    EXPECT_FALSE(PlayerProfile::IsNameSuccesfullChangedOnPlayfab());
    EXPECT_EQ(profile.DisplayName, PlayerProfile::NickNameWithId());
    EXPECT_EQ(profile.Locations.at(0).CountryCode, "JP");
}

TEST(Login, OfflineItFailsAndTheLoopSaysSoEveryFiveSeconds)
{
    const auto login = PlayFabLoginController::Instance();
    std::vector<bool> statuses;
    PlayFabLoginController::HandleInternetConnectionStatus.Add(login, [&](bool online) { statuses.push_back(online); });
    login->CheckInterStateLoop();
    // A second start must not add a second loop, or each status would be reported twice.
    login->CheckInterStateLoop();
    RunSeconds(6);
    EXPECT_TRUE(GameController::haveInternet);

    bool failed = false;
    ServiceHost::SetUp("network", false);
    login->LoginWithOSDeviceId({}, [&](const BackendError&) { failed = true; });
    // The loop reports at 5 and 10 seconds. Two runs of 6 seconds therefore see one report online
    // and one offline.
    RunSeconds(6);
    EXPECT_TRUE(failed && !login->IsPlayfabLogged());
    EXPECT_EQ(statuses, (std::vector{true, false}));
    EXPECT_FALSE(GameController::haveInternet);
}
