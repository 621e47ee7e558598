/*
 * Answers questions about the machine from SDL, uname and the locale variables, and holds two
 * values for the whole process: the id and the wish to quit. UniqueId makes an id at its first
 * call, so KeepIdIn has to run before anyone reads it, or an id found in the file replaces one
 * already handed out. The calls that touch the desktop check HasDesktop first. RequestQuit only
 * raises a flag, which others poll.
 */
#include "engine/device/Device.h"

#include "engine/base/Guid.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <sys/utsname.h>

namespace Device {
namespace {

constexpr std::pair<std::string_view, std::string_view> LanguageNames[] = {
    {"ar", "Arabic"},     {"de", "German"},  {"es", "Spanish"},    {"fr", "French"},
    {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ru", "Russian"},
    {"sv", "Swedish"},    {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"zh", "Chinese"}};

std::string uniqueId;
bool quitRequested = false;

bool HasDesktop()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL names no driver until its video part is running, and that counts as no desktop too.
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

std::string_view LocaleName()
{
    // In the order of POSIX, where LC_ALL overrides the others. A variable that is set but empty
    // is passed over.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

} // namespace

const std::string& UniqueId()
{
    if (uniqueId.empty())
        uniqueId = Guid::New();
    return uniqueId;
}

void KeepIdIn(const std::filesystem::path& folder)
{
    const auto file = folder / "device-id";
    // A missing or empty file fails the read, and then the id this process already uses, if there
    // is one, is written. std::endl flushes, so a failed write shows in the stream while it can
    // still be logged.
    if (std::string kept; std::ifstream(file) >> kept)
        uniqueId = kept;
    else if (!(std::ofstream(file) << UniqueId() << std::endl))
        Log::Warning("Cannot write {}", file.string());
}

bool IsMobile()
{
    const std::string_view platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS";
}

std::string AppVersion()
{
    return FIVELANE_VERSION;
}

std::string Platform()
{
    return SDL_GetPlatform();
}

std::string OperatingSystem()
{
    utsname system{};
    if (uname(&system) != 0)
        return Platform();
    return fmt::format("{} {} {}", system.sysname, system.release, system.version);
}

int SystemMemoryMegabytes()
{
    return SDL_GetSystemRAM();
}

std::string Model()
{
    utsname system{};
    return uname(&system) == 0 ? system.machine : "";
}

std::string Name()
{
    utsname system{};
    return uname(&system) == 0 ? system.nodename : "";
}

std::string Language()
{
    const std::string_view locale = LocaleName();
    // The language ends at the region, encoding or modifier: "pt_BR.UTF-8" is looked up as "pt".
    // "C.UTF-8" becomes "C", which is not in the table.
    for (const auto& [code, name] : LanguageNames)
        if (locale.substr(0, locale.find_first_of("_.@")) == code)
            return std::string(name);
    return "English";
}

std::string CountryCode()
{
    const std::string_view locale = LocaleName();
    const std::size_t separator = locale.find('_');
    // "tr_TR.UTF-8" gives "TR"; "de" has no underscore and gives nothing.
    return separator == std::string_view::npos ? std::string{} : std::string(locale.substr(separator + 1, 2));
}

void KeepScreenAwake(bool awake)
{
    if (HasDesktop())
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void CopyToClipboard(const std::string& text)
{
    if (HasDesktop() && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

void OpenUrl(const std::string& url)
{
    const bool isWebAddress = url.starts_with("https://") || url.starts_with("http://");
    if (isWebAddress && HasDesktop() && SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void RequestQuit()
{
    quitRequested = true;
}

bool QuitRequested()
{
    return quitRequested;
}

} // namespace Device
