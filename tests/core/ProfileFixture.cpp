/*
 * Gives profile tests a small set of balance tables, a logged-in player, and views of what is
 * stored locally and in the cloud. The tables are written as JSON resources, with few enough
 * entries for tests to spell out whole records. LogIn must come before CloudRecords, since the
 * player id it receives is the one the records are asked for. Reading the cloud first waits for
 * pending saves, so a test compares settled data.
 */
#include "core/ProfileFixture.h"

#include "online/cloud/PlayfabCloudStorageController.h"
#include "services/backend/Backend.h"

#include <thread>

namespace {

// Filled by the login's callback.
std::string playerId;

void WriteCars()
{
    // Passed to the formatter as an argument, so its braces stay single, while those in the format
    // strings below are doubled.
    constexpr char Looks[] = R"("carSkins":[{"skinId":"plain"},{"skinId":"flame"}], "carColors":[{"carColorId":"0"},
        {"carColorId":"1","defaultUnlockState":true},{"carColorId":"2"}])";
    WriteResource("Fixtures/A.json",
                  fmt::format(R"({{"m_CarId":"a","m_carName":"Ant","collectableLevel":2,{}}})", Looks));
    WriteResource("Fixtures/Boss.json",
                  fmt::format(R"({{"m_CarId":"boss","carRarity":"Epic","bossCar":true,{}}})", Looks));
    WriteResource("Balance/Regimes/StreetRegime.json", R"({"regimeId":"streetRegime_1","regimeName":"StreetRegime",
        "m_RegimeSceneName":"FixtureHud","m_AvailableCars":["Fixtures/A","Fixtures/Boss"]})");
    WriteResource("Balance/UpgradeRates/CarsUpgradeRatePreset.json", R"({"MaximumCarLevel":4,"carUpgradeRates":[
        {"carRarity":"Common","curs":[{"level":1,"cardAmount":2},{"level":2,"cardAmount":4},{"level":3,"cardAmount":9},
                                      {"level":4,"cardAmount":20}]},
        {"carRarity":"Epic","curs":[{"level":1,"cardAmount":2},{"level":2,"cardAmount":4},{"level":3,"cardAmount":9}]}]})");
}

void WriteBoosters()
{
    // The default amount of 3 is what a missing or unreadable remaining amount is expected to read
    // as.
    WriteResource("Balance/Abilities/Zap.json",
                  R"({"AbilityId":"zap","AbilityName":"Zap","Ability":"Boosters/Missile","defaultAmount":3})");
    WriteResource("Balance/UpgradeRates/BoosterUpgradePreset.json",
                  R"({"boosterUpgradeRates":[{"level":1,"cardAmount":2},{"level":2,"cardAmount":4}]})");
}

void WriteLeaguesAndChests()
{
    // The trophy steps are 100 apart, so 250 lies between the second and the third.
    WriteResource("Balance/UpgradeRates/RegimeTrophyValues.json", R"({"regimeTrophyValues":[
        {"levelValue":1,"minValue":100},{"levelValue":2,"minValue":200},{"levelValue":3,"minValue":300}]})");
    WriteResource("Balance/LeaguesFile/Leagues.json", R"({"LeagueDatas":[
        {"leagueId":"l1","LeagueName":"One","LeagueLevel":1,"needRaceToPass":2},
        {"leagueId":"l2","LeagueName":"Two","LeagueLevel":2,"needRaceToPass":1},
        {"leagueId":"l3","LeagueName":"Three","LeagueLevel":3,"needRaceToPass":1},
        {"leagueId":"b1","LeagueLevel":1,"isBoss":true},{"leagueId":"b2","LeagueLevel":2,"isBoss":true}]})");
    WriteResource("Balance/ChestContents/ChestCyle.json", R"({"ChestCyles":["Gold"]})");
    // Each range is a single coin wide, which keeps a chest's content predictable.
    WriteResource("Balance/ChestContents/ChestContent.json", R"({"ChestContents":[
        {"level":1,"chestContentType":"Gold","coinMinAndMaxValues":[100,101]},
        {"level":2,"chestContentType":"Gold","coinMinAndMaxValues":[200,201]}]})");
}

} // namespace

void UseSmallBalance()
{
    WriteCars();
    WriteBoosters();
    WriteLeaguesAndChests();
}

void LogIn()
{
    Backend::Login({Backend::Identity::Kind::Custom, "tester"}, "US",
                   {.succeeded = [](const LoginResult& result) { playerId = result.PlayFabId; }});
    // A failed ASSERT only leaves this function; the calling test records the failure and runs on.
    ASSERT_TRUE(RunUntil([] { return !playerId.empty(); }, 1));
}

void LetTheCloudCatchUp()
{
    // The disk's writer keeps time of its own, which frames run at full speed do not wait for.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The limit is in real time, since the writer does not follow the game's clock. The short
    // sleep gives it a chance to run between frames.
    while (PlayfabCloudStorageController::IsMirroring() && std::chrono::steady_clock::now() < giveUp) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The loop also ends when time is up, so the state is asked for again. A failure here does not
    // stop the test.
    EXPECT_FALSE(PlayfabCloudStorageController::IsMirroring());
}

std::map<std::string, std::string> CloudRecords()
{
    LetTheCloudCatchUp();
    std::optional<DataRecords> records;
    Backend::GetUserData(playerId, {}, {.succeeded = [&](const DataRecords& answer) { records = answer; }});
    RunUntil([&] { return records.has_value(); }, 1);
    // Throws when no answer came, so that silence from the backend cannot pass for an empty cloud,
    // which some tests expect.
    return {records.value().begin(), records->end()};
}

StoredValues LocalValues()
{
    StoredValues values;
    for (const std::string& key : Preferences::Keys())
        values[key] = Preferences::Get(key).value();
    return values;
}

void Store(const StoredValues& values)
{
    // Keys that are not in `values` keep what they hold; nothing is deleted.
    for (const auto& [key, value] : values)
        Preferences::Set(key, value);
}
