/*
 * Runs GameManager from a chosen race to the loaded scenes, and through its push registration. A
 * race start takes its input from the static race settings, so the track, player car, league and
 * tutorial flag must be in place before SetRaceLevel. Results are read from the scene events, the
 * saved car record and the log, after enough simulated time has passed.
 */
#include "core/session/GameManager.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "online/SignIn.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race/setup/WorldLoading.h"

using namespace testing;

namespace {

// Needs the small balance already in use, because the regime is looked up for car "a".
void SetUpSeries()
{
    // Empty scenes are enough: the test follows which names are loaded and in what order.
    for (const char* scene : {"FixtureDocks", "FixtureHud", "Tutorial"})
        WriteResource(fmt::format("Scenes/{}.xml", scene), "<Scene/>");
    const auto track = std::make_shared<TrackPreset>();
    track->m_TrackName = "Docks";
    track->TrackSceneName = "FixtureDocks";

    // The local name and the static setting share one object, so what is filled in below is what
    // the race start sees.
    const auto race = RaceSettings::selectedLootInfo = std::make_shared<RaceInfo>();
    race->tracks = RaceSetupSettings::selectedTracks = {3, {track, 2}};
    race->playerRace = std::make_shared<Racer>();
    race->playerRace->racerCar.racerCarId = RaceSetupSettings::selectedCarId = "a";
    RaceSettings::selectedRegime = GameData::GetCarRegime("a");
}

} // namespace

TEST(GameManager, LoadsTheRaceAndCountsOnlyNormalOnes)
{
    UseSmallBalance();
    SetUpSeries();
    std::vector<std::string> loaded;
    Scenes::OnLoaded.Add([&](const std::string& scene) { loaded.push_back(scene); });
    const auto start = [&](int leagueIndex, bool tutorial) {
        // The listener stays attached over all starts, so the list is emptied to hold this start's
        // scenes alone.
        loaded.clear();
        RaceSettings::selectedLeague = GameData::GetLeagues()->LeagueDatas[leagueIndex];
        RaceSettings::SetIsTutorial(tutorial);
        GameManager::Instance()->SetRaceLevel();
        // Past the loading screen's wait and its hold.
        RunSeconds(5);
        // Read from the saved profile, and not reset between starts: 0 after the tutorial, 0 after
        // the league at index 3, then 1.
        return PlayerProfile::GetPlayerCarData("a")->raceCount;
    };

    EXPECT_EQ(start(0, true), 0);
    EXPECT_THAT(loaded, ElementsAre("Tutorial"));
    EXPECT_EQ(start(3, false), 0);
    EXPECT_EQ(start(0, false), 1);
    // The track scene has to be loaded before the HUD scene.
    EXPECT_THAT(loaded, ElementsAre("FixtureDocks", "FixtureHud"));
    EXPECT_EQ(RaceSettings::selectedLootInfo->maxComboScore, 150);
    EXPECT_EQ(WorldLoading::raceLoadingInfo.currentLap, 1);
    EXPECT_TRUE(GameManager::Existing());
}

TEST(GameManager, RegistersForPushOnceItHasATokenAndALogin)
{
    // One capture covers the three attempts, so the successful one comes last; its line would
    // still be found by a later check.
    const LogCapture log;
    const auto registers = [&](const char* token) {
        GameManager::Instance()->pushToken = token;
        GameManager::Instance()->RegisterForPush();
        RunFrames(2);
        return log.Contains("Registration Succesfull");
    };
    // First a token without a login, then a login without a token: either one missing is enough to
    // hold the registration back.
    EXPECT_FALSE(registers("token"));
    SignIn();
    EXPECT_FALSE(registers(""));
    EXPECT_TRUE(registers("token"));
}
