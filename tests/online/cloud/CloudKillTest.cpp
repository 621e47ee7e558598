/*
 * Kills processes in the middle of cloud transfers and checks what they leave behind. For each
 * round a child process opens the save and the backend, reports through a pipe that it is ready,
 * and repeats one kind of transfer until the parent kills it after a random delay. The parent then
 * opens the save itself and has another child read the cloud. A download must leave either the old
 * save or the cloud's copy, never a mixture; an upload or overwrite must leave the save as it was
 * and the cloud readable.
 */
#include "online/cloud/PlayfabCloudStorageController.h"

#include "core/ProfileFixture.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/storage/Preferences.h"
#include "online/login/PlayFabLoginController.h"
#include "services/backend/Backend.h"

#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// Two copies of one player's save: this device's, and the cloud's, which is further on.
const StoredValues Device{
    {"Coin", 100}, {"Diamond", 10}, {"Star", 1}, {"streetRegime_1_regime_trophy", 50}, {"FlagName", "tr"}};
// The keys are the same as the device's and every value differs, so a save mixed from both equals
// neither.
const StoredValues CloudCopy{
    {"Coin", 900}, {"Diamond", 90}, {"Star", 9}, {"streetRegime_1_regime_trophy", 500}, {"FlagName", "jp"}};

enum class Transfer { Upload, Download, Overwrite };

class KilledTransfers : public testing::Test {
protected:
    /// Runs `work` in a process of its own, which ends with its result. The backend is opened only in such processes,
    /// so that none shares a connection with another.
    static pid_t Spawn(const std::function<bool()>& work)
    {
        // Output still in the buffers would be copied into the child, which could then print it a
        // second time.
        std::fflush(nullptr);
        const pid_t child = fork();
        // _exit skips the exit handlers and static destructors that the child has inherited from
        // the test program.
        if (child == 0)
            _exit(work() ? 0 : 1);
        return child;
    }

    // Gives the raw wait status: 0 stands for a child that ended by itself with success, and
    // WIFSIGNALED tells a killed one.
    static int Join(pid_t child)
    {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    // Opens the backend's file and logs in. The fixed identity makes every process the same
    // player, so what one child writes the next one can read. To be called inside a child.
    void SignIn() const
    {
        Backend::Host(backend, [] { return BackendSeed{}; });
        Backend::Login({Backend::Identity::Kind::Custom, "one player"}, "",
                       {.succeeded = [](const LoginResult& result) {
                           PlayFabLoginController::UniqePlayfabId = result.PlayFabId;
                       }});
        RunUntil(Backend::IsClientLoggedIn, 1);
    }

    // Writes the values as the cloud holds them: 100 becomes "System.Int32_100" and "tr" becomes
    // "System.String_tr". Whatever is not text is tagged as a whole number, which fits the two
    // copies above.
    static DataUpdate Tagged(const StoredValues& values)
    {
        DataUpdate records;
        for (const auto& [key, value] : values)
            records[key] = std::visit(
                [](const auto& held) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>)
                        return "System.String_" + held;
                    else
                        return "System.Int32_" + std::to_string(held);
                },
                value);
        return records;
    }

    void PutCloudCopy() const
    {
        ASSERT_EQ(Join(Spawn([&] {
                      SignIn();
                      Backend::UpdateUserData(Tagged(CloudCopy));
                      // Gives the update time to arrive before the child ends.
                      RunFrames(2);
                      return true;
                  })),
                  0);
    }

    void PutDeviceSave() const
    {
        // Clears the whole folder, so that nothing a killed process left there reaches the next
        // round.
        fs::remove_all(profile);
        fs::create_directories(profile);
        Preferences::Open(profile);
        Store(Device);
        // The save has to be closed, and so written, before a child opens the same folder.
        ASSERT_TRUE(Preferences::Close());
    }

    /// The values of the copies' keys that the device's save holds.
    StoredValues Saved() const
    {
        Preferences::Open(profile);
        StoredValues saved;
        // A key that the save lacks is left out, so a save with a lost value compares as
        // different.
        for (const auto& [key, value] : Device)
            if (const auto held = Preferences::Get(key))
                saved[key] = *held;
        Preferences::Close();
        return saved;
    }

    /// The values of the copies' keys that the cloud holds, or nothing when it cannot be read.
    std::optional<DataRecords> Cloud() const
    {
        // The child has its own memory, so the records come back through a pipe, one line each
        // with a tab between key and value.
        int pipe[2];
        EXPECT_EQ(::pipe(pipe), 0);
        const pid_t reader = Spawn([&] {
            SignIn();
            std::optional<DataRecords> records;
            Backend::GetUserData(PlayFabLoginController::UniqePlayfabId, {},
                                 {.succeeded = [&](const DataRecords& answer) { records = answer; }});
            RunUntil([&] { return records.has_value(); }, 1);
            std::string text;
            for (const auto& [key, value] : records.value_or(DataRecords{}))
                text += key + '\t' + value + '\n';
            // The child succeeds only if the backend answered and the text went out whole. An
            // empty cloud is thus told from one that could not be read.
            return write(pipe[1], text.data(), text.size()) == ssize_t(text.size()) && records;
        });
        // The parent's own writing end has to go, or the loop below would never see the end of the
        // data.
        close(pipe[1]);
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, std::size_t(got));
        close(pipe[0]);
        // Waited for after the pipe is drained: a child blocked on a full pipe would never end.
        if (Join(reader) != 0)
            return std::nullopt;
        DataRecords records;
        for (const std::string& line : Text::Split(text, '\n'))
            if (const auto tab = line.find('\t'); tab != std::string::npos)
                records[line.substr(0, tab)] = line.substr(tab + 1);
        return records;
    }

    /// Starts the transfer over and over until it is killed, and says when the first has begun.
    pid_t StartTransfers(Transfer transfer, int ready) const
    {
        return Spawn([=, this] {
            Preferences::Open(profile);
            SignIn();
            const auto cloud = PlayfabCloudStorageController::Instance();
            char started = 1;
            // Sent after the save is open and the login is through, so the kill falls among the
            // transfers and not in the start.
            if (write(ready, &started, 1) != 1)
                return false;
            // A transfer starts when `done` is set, at first and then each time `next` has run. In
            // between, the `continue` still runs a frame, which moves the transfer on. The loop
            // has no way out of its own, so `done` outlives the callbacks that refer to it.
            for (bool done = true;; RunFrames(1)) {
                if (!std::exchange(done, false)) {
                    continue;
                }
                const Action next = [&] { done = true; };
                switch (transfer) {
                case Transfer::Upload: cloud->SendAllDatasToPlayfab(next); break;
                case Transfer::Download:
                    // A failed download ends the child with an exit code instead of a signal,
                    // which KillDuring reports as a failure.
                    cloud->GetAllDatasFromPlayFab(
                        next, [] { _exit(3); }, true);
                    break;
                case Transfer::Overwrite:
                    // The upload follows in a later frame, after this turn's `next` has gone.
                    cloud->RemoveAllDatasFromCloudAndSendLocalDatas(
                        [cloud, next] { cloud->SendAllDatasToPlayfab(next); }, [] { _exit(3); });
                    break;
                }
            }
        });
    }

    /// Kills a run of transfers at a random moment, and gives what the device then holds.
    StoredValues KillDuring(Transfer transfer, RandomStream& delays) const
    {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        const pid_t game = StartTransfers(transfer, ready[1]);
        char started = 0;
        // Blocks until the child reports that it is ready, so its start does not use up the delay.
        EXPECT_EQ(read(ready[0], &started, 1), 1);
        close(ready[0]);
        close(ready[1]);
        // Up to 40 milliseconds. The seed repeats the delays, but where in a transfer they fall
        // depends on the machine.
        std::this_thread::sleep_for(std::chrono::microseconds(delays.Range(0, 40'000)));
        kill(game, SIGKILL);
        EXPECT_TRUE(WIFSIGNALED(Join(game))) << "the transfer gave up by itself";
        // Read after the child has been waited for, so no other process has the save open.
        return Saved();
    }

    fs::path profile = TestFolder() / "profile";
    fs::path backend = TestFolder() / "backend.db";
};

TEST_F(KilledTransfers, ADownloadLeavesTheOldSaveOrTheCloudCopyWhole)
{
    PutCloudCopy();
    RandomStream delays{11};
    int downloaded = 0;
    // At least 30 rounds, and up to 300 until one download has got through. Otherwise the test
    // could pass having seen nothing but untouched saves.
    for (int round = 0; round < 30 || (downloaded == 0 && round < 300); ++round) {
        // Put back each round, as a finished download has replaced the device's values.
        PutDeviceSave();
        const StoredValues saved = KillDuring(Transfer::Download, delays);
        if (saved == CloudCopy)
            ++downloaded;
        else
            ASSERT_EQ(saved, Device) << "round " << round;
    }
    EXPECT_GT(downloaded, 0);
    const auto cloud = Cloud();
    ASSERT_TRUE(cloud);
    // Downloading must not have changed the cloud.
    for (const auto& [key, value] : Tagged(CloudCopy))
        EXPECT_EQ(cloud->at(key), *value) << key;
}

TEST_F(KilledTransfers, AnUploadOrAnOverwriteLeavesTheSaveAndACloudThatTheNextLaunchCanRead)
{
    RandomStream delays{12};
    for (const Transfer transfer : {Transfer::Upload, Transfer::Overwrite}) {
        // Set up once for each kind of transfer, not for each round: the later rounds go on from
        // whatever the earlier kills left in the cloud and the save.
        PutCloudCopy();
        PutDeviceSave();
        for (int round = 0; round < 15; ++round) {
            ASSERT_EQ(KillDuring(transfer, delays), Device) << "round " << round;
            const auto cloud = Cloud();
            ASSERT_TRUE(cloud);
            // What an upload has sent so far is this device's copy; the rest is what the cloud had.
            for (const auto& [key, value] : Tagged(Device)) {
                // Coin, for instance, may be absent after a removal, 100 once sent or 900 if still
                // untouched; any other value fails.
                if (cloud->contains(key) && cloud->at(key) != *value)
                    EXPECT_EQ(cloud->at(key), *Tagged(CloudCopy).at(key)) << key;
            }
        }
    }

    // Left to finish, the overwrite makes the cloud this device's copy.
    ASSERT_EQ(Join(Spawn([&] {
                  // Starts from the save and the cloud as the last kill left them.
                  Preferences::Open(profile);
                  SignIn();
                  bool done = false;
                  const auto cloud = PlayfabCloudStorageController::Instance();
                  cloud->RemoveAllDatasFromCloudAndSendLocalDatas(
                      [&] { cloud->SendAllDatasToPlayfab([&] { done = true; }); });
                  const bool uploaded = RunUntil([&] { return done; }, 10);
                  // The upload's last values wait for this device's disk.
                  LetTheCloudCatchUp();
                  return uploaded;
              })),
              0);
    const auto cloud = Cloud();
    ASSERT_TRUE(cloud);
    for (const auto& [key, value] : Tagged(Device))
        EXPECT_EQ(cloud->at(key), *value) << key;
}

} // namespace
