#pragma once

#include <filesystem>
#include <string>

/// What the game may know of, and ask of, the machine it runs on.
namespace Device {

/// Names this installation to the online services. It outlives a cleared save.
const std::string& UniqueId();
/// Takes the id from a file in the folder, or leaves a new one there. Until then it lasts only for this process.
void KeepIdIn(const std::filesystem::path& folder);

/// A phone or a tablet.
bool IsMobile();
/// Such as "1.0.0".
std::string AppVersion();

/// What a player's report to the game team tells of the machine.
/// Such as "Linux".
std::string Platform();
/// The system's name, release and version.
std::string OperatingSystem();
/// The installed memory in megabytes.
int SystemMemoryMegabytes();
/// The machine's hardware, such as "x86_64".
std::string Model();
/// The machine's own name.
std::string Name();
/// The system language's English name, such as "Turkish"; "English" when it is unknown.
std::string Language();
/// The region of the system's locale, such as "TR"; empty when it names none.
std::string CountryCode();

/// These do nothing without a window, so a test or a scripted run leaves the desktop alone.
void KeepScreenAwake(bool awake);
void CopyToClipboard(const std::string& text);
/// Opens the browser. Only http and https addresses are passed on.
void OpenUrl(const std::string& url);

/// The program ends after this frame.
void RequestQuit();
bool QuitRequested();

} // namespace Device
