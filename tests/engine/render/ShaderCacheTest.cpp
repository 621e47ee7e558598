/*
 * Checks when the shader cache is turned off and when it counts as empty, steering both through
 * Mesa's environment variables. The test for a full disk forks a child, which mounts a small disk
 * in namespaces of its own, compiles a shader there and answers through its exit code. The other
 * tests stay in the test's own process and unset the folder variable when they end.
 */
#include "engine/render/ShaderCache.h"

#include "engine/render/Display.h"
#include "engine/render/Gl.h"
#include "support/Harness.h"

#include <fstream>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Has to differ from the child's other exit codes, 0 and 1, and from the -1 that stands for death
// by a signal.
constexpr int Refused = 77;

/// Mounts a disk of that size over the folder, seen by this process alone.
bool MountDisk(const fs::path& folder, int kibibytes)
{
    // Both ids are read before unshare, because in a new user namespace without a mapping they
    // would read as the overflow id.
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    // The kernel lets an unprivileged process write gid_map only once setgroups is denied, so this
    // comes first.
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << user << ' ' << user << " 1";
    std::ofstream("/proc/self/gid_map") << group << ' ' << group << " 1";
    return mount("none", folder.c_str(), "tmpfs", 0, fmt::format("size={}k", kibibytes).c_str()) == 0;
}

/// Opens GL and compiles a shader in a second process, with the driver's cache on a disk of that size, left empty or
/// filled. Its exit code is 1 when the cache was turned off and 0 when not, `Refused` when no disk could be mounted.
int CompileWithCacheOn(int kibibytes, bool filled)
{
    const fs::path disk = TestFolder() / fmt::format("disk-{}", kibibytes);
    fs::create_directories(disk);
    const pid_t child = fork();
    if (child == 0) {
        if (!MountDisk(disk, kibibytes))
            _exit(Refused);
        // For 1024 KiB this writes 1,048,576 bytes, as much as the whole disk holds, so no room is
        // left.
        if (filled)
            std::ofstream(disk / "other") << std::string(size_t(kibibytes) * 1024, 'x');
        setenv("MESA_SHADER_CACHE_DIR", disk.c_str(), 1);
        unsetenv("MESA_SHADER_CACHE_DISABLE");
        ShaderCache::TurnOffWhereThereIsNoRoom();
        Display::OpenOffscreen(64, 64);
        Shader::Get("Interface").Use();
        // _exit skips the exit handlers that fork copied, and keeps the child from going on with
        // the rest of the tests.
        _exit(std::getenv("MESA_SHADER_CACHE_DISABLE") ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        ADD_FAILURE() << "ended by signal " << WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ShaderCache, IsTurnedOffOnADiskWithoutRoomForItsIndexInsteadOfEndingTheGame)
{
    const int full = CompileWithCacheOn(1024, true);
    if (full == Refused)
        GTEST_SKIP() << "this system lets no test mount a disk of its own";
    EXPECT_EQ(full, 1);
    EXPECT_EQ(CompileWithCacheOn(64 * 1024, false), 0);
}

TEST(ShaderCache, IsEmptyWhileItsFolderHoldsNoCode)
{
    const fs::path folder = TestFolder() / "cache";
    setenv("MESA_SHADER_CACHE_DIR", folder.c_str(), 1);
    EXPECT_TRUE(ShaderCache::IsEmpty()) << "with no folder";
    fs::create_directories(folder / "mesa_shader_cache");
    EXPECT_TRUE(ShaderCache::IsEmpty()) << "with an empty folder";
    std::ofstream(folder / "mesa_shader_cache/index") << "x";
    EXPECT_TRUE(ShaderCache::IsEmpty()) << "with the index alone";
    fs::create_directories(folder / "mesa_shader_cache/b1");
    std::ofstream(folder / "mesa_shader_cache/b1/code") << "x";
    EXPECT_FALSE(ShaderCache::IsEmpty()) << "with code in it";
    unsetenv("MESA_SHADER_CACHE_DIR");
}

TEST(ShaderCache, IsEmptyStillOnceTheDisplayHasOpenedOnIt)
{
    setenv("MESA_SHADER_CACHE_DIR", (TestFolder() / "opened").c_str(), 1);
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    Display::OpenOffscreen(64, 64);
    EXPECT_TRUE(ShaderCache::IsEmpty()) << "what the driver writes as it opens is no code";
    Display::Close();
    unsetenv("MESA_SHADER_CACHE_DIR");
}

} // namespace
