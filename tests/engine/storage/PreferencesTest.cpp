/*
 * Checks that saved preferences survive restarts, damage, a full disk, a second process and sudden
 * death. The fixture gives each test a profile folder and collects the notices that the
 * preferences send out. Tests open the folder, change values, then close it or step a frame, and
 * look at the files directly to see what reached the disk. Cases that need another process fork
 * one and judge it by its exit status or by what it left behind.
 */
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFolder.h"

#include "engine/base/Random.h"
#include "engine/base/Sqlite.h"
#include "engine/base/Text.h"
#include "support/Harness.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A missing file reads as empty, just like an empty one, so a test that cares must check
// separately that the file exists.
std::string Contents(const fs::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// Why the folder is refused; empty when it opens.
std::string Refusal(const fs::path& folder)
{
    // On success the preferences stay open in the calling process, and one test goes on to read a
    // value from them.
    try {
        Preferences::Open(folder);
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

/// Runs `work` in a second process, which exits with 0 when it returns true.
pid_t Spawn(const std::function<bool()>& work)
{
    const pid_t child = fork();
    // _exit skips the destructors and exit handlers that the child inherited, so it cannot clean
    // up or flush what belongs to the parent.
    if (child == 0)
        _exit(work() ? 0 : 1);
    return child;
}

// Returns the raw wait status, which is 0 only for a child that exited with 0; one ended by a
// signal gives another value.
int Join(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

class SavedPreferences : public testing::Test {
protected:
    SavedPreferences()
    {
        Preferences::OnNotice.Add([this](const std::string& line) { notices.push_back(line); });
    }
    ~SavedPreferences() override
    {
        // Closing comes before clearing, so a notice sent while closing still finds its listener.
        // Clearing is needed because the listener points to this fixture.
        Preferences::Close();
        Preferences::OnNotice.Clear();
    }

    void SaveCoins(int coins)
    {
        Preferences::Open(folder);
        Preferences::SetInt("Coin", coins);
        ASSERT_TRUE(Preferences::Close());
    }

    // Must stay declared before save, which is built from it.
    const fs::path folder = TestFolder() / "profile";
    const fs::path save = folder / "save.db";
    std::vector<std::string> notices;
};

TEST_F(SavedPreferences, ValuesKeepTheirTypesAcrossARestart)
{
    // The length is given because the zero byte would otherwise end the text. The letter ğ takes
    // two bytes, and the last byte is not valid UTF-8.
    const std::string awkward{"a\0'ğ\xFF", 6};
    Preferences::Open(folder);
    Preferences::SetInt("cleared", 1);
    RunFrames(1);
    Preferences::DeleteAll();
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("digits", "12");
    Preferences::SetString("awkward", awkward);
    Preferences::SetString("empty", "");
    Preferences::SetInt("deleted", 1);
    RunFrames(1);
    Preferences::DeleteKey("deleted");
    Preferences::Close();
    // Set after closing, so it must not reach the file: the reopened value is -7, not 99.
    Preferences::SetInt("int", 99);

    Preferences::Open(folder);
    EXPECT_EQ(Preferences::Keys(), (std::vector<std::string>{"awkward", "digits", "empty", "float", "int"}));
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("awkward"), awkward);
    // A value of another type gives the fallback. The text "12" is not turned into a number, nor
    // the float 2 into an int.
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_EQ(Preferences::GetInt("float", 5), 5);
    EXPECT_EQ(Preferences::GetString("int", "none"), "none");
    EXPECT_TRUE(notices.empty());
}

TEST_F(SavedPreferences, ADamagedSaveIsSetAsideAndTheGoodCopyUsed)
{
    SaveCoins(250);
    const std::string whole = Contents(save);
    // An empty file, foreign content, and the real save cut off at 50 bytes, at half its length
    // and three bytes before its end.
    const std::string damages[] = {"", std::string(9000, 'x'), whole.substr(0, 50), whole.substr(0, whole.size() / 2),
                                   whole.substr(0, whole.size() - 3)};
    std::size_t count = 0;
    // Each round damages the save that the round before restored. The files set aside stay, so
    // their numbers climb from 1 to 5.
    for (const std::string& damaged : damages) {
        // The temporary stream closes at the end of the statement, so the damage is on disk before
        // the folder is opened.
        std::ofstream(save) << damaged;
        Preferences::Open(folder);
        RunFrames(1);

        const std::string aside = fmt::format("save.db.damaged-{}", ++count);
        EXPECT_EQ(Preferences::GetInt("Coin"), 250);
        EXPECT_TRUE(fs::exists(folder / aside));
        EXPECT_EQ(Contents(folder / aside), damaged);
        ASSERT_EQ(notices.size(), count);
        EXPECT_TRUE(Text::Contains(notices.back(), aside) && Text::Contains(notices.back(), "restored"));
        Preferences::Close();
    }
}

TEST_F(SavedPreferences, WithoutAGoodCopyItStartsAfreshAndKeepsBothFiles)
{
    SaveCoins(250);
    std::ofstream(save) << "garbage";
    std::ofstream(folder / "save.good.db") << "more garbage";

    // Opening meets both unreadable files here, and one notice must cover the two of them.
    SaveCoins(3);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(Text::Contains(notices[0], "afresh"));
    EXPECT_EQ(Contents(folder / "save.db.damaged-1"), "garbage");
    EXPECT_EQ(Contents(folder / "save.good.db.damaged-1"), "more garbage");
}

TEST_F(SavedPreferences, NumbersTheGameCannotHaveWrittenReadAsAbsent)
{
    SaveCoins(250);
    // Written with SQL because the setters cannot produce such rows: 1 << 40 does not fit an int,
    // 1e300 does not fit a float, and the other two are no numbers at all.
    Sqlite(save, Sqlite::Missing::Refuse)
        .Execute("INSERT INTO preferences VALUES ('long', 1 << 40), ('huge', 1e300), ('blob', x'00'), ('null', NULL)");
    Preferences::Open(folder);
    EXPECT_EQ(Preferences::Keys(), std::vector<std::string>{"Coin"});
}

TEST_F(SavedPreferences, AFailedWriteIsReportedOnceAndTriedAgain)
{
    SaveCoins(250);
    Preferences::Open(folder);
    ASSERT_TRUE(Preferences::Flush());

    // No file may grow, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Only the soft limit drops. The hard one stays, so the process may raise the limit again
    // without special rights.
    const rlimit full{0, unlimited.rlim_max};
    Log::SetThreshold(Log::Level::Error);
    setrlimit(RLIMIT_FSIZE, &full);
    Preferences::SetInt("Coin", 50);
    const bool first = Preferences::Flush();
    Preferences::SetInt("Car", 1);
    const bool second = Preferences::Flush();
    setrlimit(RLIMIT_FSIZE, &unlimited);
    // Checked after the limit is lifted, because a failure report that goes to a file could not be
    // written under it.
    EXPECT_FALSE(first || second);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(Text::Contains(notices[0], "cannot be saved"));

    // The retry comes without another Flush and sends the second notice. The sleep lets real time
    // pass between the checks.
    ASSERT_TRUE(RunUntil([&] {
        std::this_thread::sleep_for(20ms);
        return notices.size() == 2;
    }));
    const auto rows = Sqlite(save, Sqlite::Missing::Refuse).Query("SELECT sum(value) FROM preferences");
    // 50 coins and 1 car: both changes made while the disk was full have arrived.
    EXPECT_EQ(rows.at(0).Integer(0), 51);
}

TEST_F(SavedPreferences, AWholeFileThatFindsNoRoomLeavesNoDraftBehind)
{
    SaveCoins(250);
    const SaveFolder files(folder);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit full{0, unlimited.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_ANY_THROW(files.StoreGoodCopy({{"Coin", 50}}));
    setrlimit(RLIMIT_FSIZE, &unlimited);
    EXPECT_FALSE(fs::exists(folder / "save.good.db.new"));
}

TEST_F(SavedPreferences, ASecondProcessIsRefusedUntilTheFirstIsGone)
{
    SaveCoins(250);
    int opened[2];
    ASSERT_EQ(pipe(opened), 0);
    const pid_t first = Spawn([&] {
        Preferences::Open(folder);
        // The byte tells the parent that the folder is open. The child then waits, still holding
        // it, until it is killed.
        return write(opened[1], "!", 1) == 1 && pause();
    });
    // With the parent's own write end closed, a child that dies early makes the read below return
    // 0 instead of blocking forever.
    close(opened[1]);
    char signal = 0;
    EXPECT_EQ(read(opened[0], &signal, 1), 1);

    EXPECT_TRUE(Text::Contains(Refusal(folder), "in use by another copy"));
    kill(first, SIGKILL);
    // Waits until the process is really gone, since the next opening must succeed at once.
    Join(first);
    EXPECT_EQ(Refusal(folder), "");
    EXPECT_EQ(Preferences::GetInt("Coin"), 250);
}

TEST_F(SavedPreferences, AReadOnlyFolderIsRefusedAndLeftAlone)
{
    SaveCoins(250);
    const std::string before = Contents(save);
    // Lets another user pass through the parent folder, so that the child reaches the profile
    // after giving up its rights.
    fs::permissions(TestFolder(), fs::perms(0755));
    fs::permissions(folder, fs::perms(0555));
    // Done in a child because a superuser that gives up its rights with setuid cannot take them
    // back.
    const int status = Join(Spawn([&] {
        // Permissions do not bind the superuser.
        constexpr uid_t Nobody = 65534;
        return (geteuid() != 0 || setuid(Nobody) == 0) && Text::Contains(Refusal(folder), "read-only");
    }));
    fs::permissions(folder, fs::perms(0755));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Contents(save), before);
}

// A purchase moves one coin into Bought, so the two always add up to the wallet: after three
// purchases, 999,999,997 and 3. The pause between the two changes gives the kill a chance to land
// between them, and a frame runs only once both are made.
TEST_F(SavedPreferences, BeingKilledNeverLeavesHalfAPurchase)
{
    constexpr int Wallet = 1'000'000'000;
    SaveCoins(Wallet);
    RandomStream delays{7};
    int bought = 0;
    // On a busy machine the early rounds may end before anything is written.
    for (int round = 0; round < 25 || (bought == 0 && round < 500); ++round) {
        const pid_t game = Spawn([&] {
            for (Preferences::Open(folder);; RunFrames(1)) {
                Preferences::SetInt("Coin", Preferences::GetInt("Coin") - 1);
                std::this_thread::sleep_for(100us);
                Preferences::SetInt("Bought", Preferences::GetInt("Bought") + 1);
            }
            return false;
        });
        std::this_thread::sleep_for(std::chrono::microseconds(delays.Range(0, 60'000)));
        kill(game, SIGKILL);
        Join(game);

        Preferences::Open(folder);
        // A round may be killed before it saves anything, so the count may stay the same, but a
        // saved purchase must never disappear.
        ASSERT_GE(Preferences::GetInt("Bought"), bought);
        bought = Preferences::GetInt("Bought");
        ASSERT_EQ(Preferences::GetInt("Coin") + bought, Wallet);
        Preferences::Close();
    }
    EXPECT_GT(bought, 0);
    EXPECT_TRUE(notices.empty());
}

} // namespace
