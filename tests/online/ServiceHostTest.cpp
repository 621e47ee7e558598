/*
 * Starts the service host on folders of the test and checks what its services leave behind. One
 * test reads the backend's file with a separate connection after the host has stopped, one
 * restarts the host to compare identifiers and the clock, and one reads the stage lists from the
 * database before and after switching it off. The host and the save system are reached through
 * static calls, so the order of the calls in a test is part of what it checks.
 */
#include "online/ServiceHost.h"

#include "core/profile/PlayerProfile.h"
#include "core/save/SaveSystem.h"
#include "data/GameData.h"
#include "data/stages/ZorvathMissionScriptableObject.h"
#include "engine/base/Guid.h"
#include "engine/base/Json.h"
#include "engine/base/Sqlite.h"
#include "online/SignIn.h"
#include "services/clock/IndependentClock.h"
#include "services/database/RealtimeDatabase.h"

// Four of the keys written may end up in the file. BeforeLogin came before the login and Deleted
// was removed again, so neither has a row.
TEST(ServiceHost, MirroredWritesShowInTheBackendFileOnlyWhileLoggedIn)
{
    const auto file = TestFolder() / "shared/backend.db";
    ServiceHost::Start({TestFolder(), file, true});
    SaveSystem::SetInt("BeforeLogin", 1, true);
    SignIn();
    SaveSystem::SetInt("Coin", 250, true);
    SaveSystem::SetFloat("Volume", 0.5f, false);
    SaveSystem::SetString("Name", "a_b", true, true);
    // This text is stored as it stands, without the type prefix that the other three values get.
    SaveSystem::SetString("*T", "()#()?()", false, false);
    SaveSystem::SetInt("Deleted", 1, true);
    SaveSystem::DeleteKey("Deleted");
    // From here on the cloud's copy is left alone: Coin stays at 250 rather than 999, and Name
    // outlives its local delete.
    PlayerProfile::SetIsOverrideDatas(true);
    SaveSystem::SetInt("Coin", 999, true);
    SaveSystem::DeleteKey("Name");
    ServiceHost::Stop();

    DataRecords records;
    for (const auto& row :
         Sqlite(file, Sqlite::Missing::Refuse)
             .Query("SELECT key, value FROM user_data WHERE player = ?", {PlayFabLoginController::UniqePlayfabId}))
        records[row.String(0)] = row.String(1);
    EXPECT_EQ(records, (DataRecords{{"*T", "()#()?()"},
                                    {"Coin", "System.Int32_250"},
                                    {"Name", "System.String_a_b"},
                                    {"Volume", "System.Single_0.5"}}));
}

TEST(ServiceHost, ASeededRestartKeepsTheClockAndDoesNotRepeatIdentifiers)
{
    // Gives the first identifier made after a start on the named profile. The new folders "one"
    // and "two" give the same one; a second start on "two" has to give another.
    const auto firstId = [](const char* profile) {
        std::filesystem::create_directory(TestFolder() / profile);
        ServiceHost::Start({TestFolder() / profile, {}, true});
        return Guid::New();
    };
    const std::string id = firstId("one");
    EXPECT_EQ(firstId("two"), id);

    const DateTime start = IndependentClock::Now();
    ServiceHost::AdvanceClock(24);
    ServiceHost::Stop();
    EXPECT_NE(firstId("two"), id);
    // The comparison is exact: the restart may neither lose the 24 hours added nor shift the clock
    // by a moment.
    EXPECT_EQ(IndependentClock::Now(), start.AddDays(1));
}

TEST(ServiceHost, TheDatabaseServesTheShippedStagesUnlessItIsDown)
{
    // A reading has to finish within a second whether it succeeds or not. A failed one finishes
    // without children, which is how the check after the switch-off sees it.
    const auto read = [] {
        const auto reading = RealtimeDatabase::Read("StageInfosNew");
        EXPECT_TRUE(RunUntil([&] { return reading->done; }, 1));
        return reading->children;
    };
    const auto shipped = GameData::GetMissionScriptableObject();
    ASSERT_TRUE(shipped);
    auto children = read().value();
    for (const auto& [key, stages] : {std::pair{"OnboardingMission", shipped->onboardingMission},
                                      {"BossMission", shipped->bossMission},
                                      {"NormalMission", shipped->missionInfos}}) {
        EXPECT_FALSE(stages.empty());
        EXPECT_EQ(Json::Write(Json::Parse<std::vector<MissionInfo>>(children[key]).value()), Json::Write(stages));
    }

    EXPECT_TRUE(ServiceHost::SetUp("database", false));
    EXPECT_FALSE(read());
    // A name that is no service is refused with false.
    EXPECT_FALSE(ServiceHost::SetUp("7", false));
}
