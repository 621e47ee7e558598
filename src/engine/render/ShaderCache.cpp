#include "engine/render/ShaderCache.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <filesystem>

#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// The index alone takes 1.25 MiB; the rest leaves room for the cached code, which the driver writes with care.
constexpr std::uintmax_t LeastRoom = 16 * 1024 * 1024;

/// Where the driver keeps its cache, found as the driver finds it.
fs::path CacheFolder()
{
    for (const char* name : {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR"})
        if (const char* folder = std::getenv(name); folder && *folder)
            return fs::path(folder) / "mesa_shader_cache";
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return fs::path(cache) / "mesa_shader_cache";
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir)
        return fs::path(user->pw_dir) / ".cache/mesa_shader_cache";
    return {};
}

} // namespace

void ShaderCache::TurnOffWhereThereIsNoRoom()
{
    std::error_code error;
    fs::path folder = fs::absolute(CacheFolder(), error);
    // The driver makes the folder when it is missing, on the disk of the nearest one that is there.
    while (folder.has_relative_path() && !fs::is_directory(folder, error))
        folder = folder.parent_path();
    struct statvfs disk {};
    if (folder.empty() || statvfs(folder.c_str(), &disk) != 0)
        return;
    const std::uintmax_t room = std::uintmax_t(disk.f_bavail) * disk.f_frsize;
    if (room >= LeastRoom)
        return;
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    Log::Warning("The disk under {} is almost full, so shaders are not cached there: stages take longer to start.",
                 folder.string());
}

bool ShaderCache::IsEmpty()
{
    const fs::path folder = CacheFolder();
    std::error_code error;
    if (folder.empty())
        return false;
    if (!fs::exists(folder, error))
        return !error;
    if (!fs::is_directory(folder, error))
        return false;
    // The driver writes its index as the display opens, before any code: that alone holds nothing.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (entry->path().filename() != "index" || !entry->is_regular_file(error))
            return false;
    return !error;
}
