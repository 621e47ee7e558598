#include "core/ProfileFixture.h"
#include "core/save/SaveSystem.h"
#include "events/tournaments/PlayfabTournamentsController.h"
#include "online/cloud/PlayfabCloudStorageController.h"
#include "services/backend/Backend.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// A write that reaches the cloud, and the record it leaves there. A process killed before its disk holds the write
/// must find the cloud as it was: a claim must never remove the server's record of a prize whose payment was lost.
struct Write {
    const char* name;
    std::function<void()> write;
    const char* key;
    /// The cloud's record once the write has gone through; nothing means removed.
    std::optional<std::string> after;
};

const Write Writes[]{
    {"a mirrored value", [] { SaveSystem::SetInt("Coin", 500, true); }, "Coin", "System.Int32_500"},
    {"a mirrored deletion", [] { SaveSystem::DeleteKey("Coin"); }, "Coin", std::nullopt},
    {"the tournament's prize claimed",
     [] {
         SaveSystem::SetInt("Coin", 500, true);
         PlayfabTournamentsController::Instance()->RemovePrizeFromCloudPlayer();
     },
     "*P", std::nullopt},
};

class KilledBeforeTheDisk : public testing::TestWithParam<size_t> {
protected:
    /// Signs in as the one player on the test's backend file, with the profile's save open.
    void SignIn() const
    {
        Backend::Host(backend, [] { return BackendSeed{}; });
        Preferences::Open(profile);
        LogIn();
        RunFrames(1);
    }

    /// The record as the cloud holds it, read in a process of its own.
    std::optional<std::string> CloudRecord(const char* key) const
    {
        int pipe[2];
        EXPECT_EQ(::pipe(pipe), 0);
        if (Spawn([&] {
                SignIn();
                const auto records = CloudRecords();
                const auto found = records.find(key);
                const std::string text = found == records.end() ? "\n" : "=" + found->second;
                return write(pipe[1], text.data(), text.size()) == ssize_t(text.size());
            }) != 0)
            ADD_FAILURE() << "the cloud could not be read";
        close(pipe[1]);
        std::string text;
        char buffer[256];
        for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, std::size_t(got));
        close(pipe[0]);
        return text.starts_with('=') ? std::optional(text.substr(1)) : std::nullopt;
    }

    /// Runs `work` in a process of its own and gives its exit status.
    static int Spawn(const std::function<bool()>& work)
    {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0)
            _exit(work() && !testing::Test::HasFailure() ? 0 : 1);
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    fs::path profile = TestFolder() / "profile";
    fs::path backend = TestFolder() / "backend.db";
};

TEST_P(KilledBeforeTheDisk, LeavesTheCloudAsItWasAndOtherwiseTakesTheWrite)
{
    const Write& write = Writes[GetParam()];
    ASSERT_EQ(Spawn([&] {
                  SignIn();
                  Backend::UpdateUserData({{"Coin", "System.Int32_100"}, {"*P", "System.Int32_5"}});
                  SaveSystem::SetInt("Coin", 100, true);
                  LetTheCloudCatchUp();
                  return Preferences::Close();
              }),
              0);
    const std::optional<std::string> before = CloudRecord(write.key);
    ASSERT_TRUE(before);

    // Killed in the frame of the write, before its disk could take it.
    const int killed = Spawn([&] {
        SignIn();
        write.write();
        kill(getpid(), SIGKILL);
        return false;
    });
    ASSERT_TRUE(WIFSIGNALED(killed));
    EXPECT_EQ(CloudRecord(write.key), before);

    ASSERT_EQ(Spawn([&] {
                  SignIn();
                  write.write();
                  LetTheCloudCatchUp();
                  return true;
              }),
              0);
    EXPECT_EQ(CloudRecord(write.key), write.after);
}

INSTANTIATE_TEST_SUITE_P(, KilledBeforeTheDisk, testing::Range(size_t(0), std::size(Writes)), [](const auto& info) {
    std::string name = Writes[info.param].name;
    std::erase(name, ' ');
    std::erase(name, '\'');
    return name;
});

} // namespace
