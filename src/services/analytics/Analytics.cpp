#include "services/analytics/Analytics.h"

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"

#include <fstream>
#include <sstream>

namespace Analytics {
namespace {

std::filesystem::path logFile;

/// The newer half is written beside the log and put in its place, so that a kill or a full disk leaves the whole log.
void DropOlderHalf(std::uintmax_t size)
{
    std::ifstream input(logFile);
    input.seekg(std::streamoff(size - std::min(size, MaxFileBytes / 2)));
    std::string cutLine;
    std::getline(input, cutLine);
    std::ostringstream newer;
    newer << input.rdbuf();
    const std::filesystem::path draft = logFile.string() + ".new";
    std::error_code ignored;
    if (std::ofstream kept(draft); kept << newer.str() && kept.flush())
        std::filesystem::rename(draft, logFile, ignored);
    std::filesystem::remove(draft, ignored);
}

/// A write that the disk had no room for can stop within a line, which the next line must not be joined to.
bool EndsWithinALine(std::uintmax_t size)
{
    std::ifstream input(logFile, std::ios::binary);
    input.seekg(std::streamoff(size - 1));
    return input.get() != '\n';
}

/// A line that cannot be written is let go: analytics are never worth troubling the player for.
void Append(const std::string& line)
{
    std::error_code missing;
    std::uintmax_t size = std::filesystem::file_size(logFile, missing);
    if (!missing && size + line.size() > MaxFileBytes) {
        DropOlderHalf(size);
        size = std::filesystem::file_size(logFile, missing);
    }
    std::ofstream output(logFile, std::ios::app);
    if (!missing && size > 0 && EndsWithinALine(size))
        output << '\n';
    output << line;
}

void Record(const char* kind, std::string name, std::optional<int> value)
{
    const AnalyticsEvent event{DateTime::UtcNow().ToString(), kind, std::move(name), value};
    if (!logFile.empty())
        Append(Json::Write(event) + '\n');
    OnRecorded.SafeInvoke(event);
}

} // namespace

void Design(const std::string& name, std::optional<int> value)
{
    Record("design", name, value);
}

void Resource(Flow flow, std::string_view currency, int amount, std::string_view itemType, std::string_view itemId)
{
    Record("resource", fmt::format("{}:{}:{}:{}", EnumName(flow), currency, itemType, itemId), amount);
}

void Progression(Progress status, std::string_view first, std::string_view second, std::optional<int> score)
{
    Record("progression", fmt::format("{}:{}:{}", EnumName(status), first, second), score);
}

void Business(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
              std::string_view cartType)
{
    Record("business", fmt::format("{}:{}:{}:{}", currency, itemType, itemId, cartType), amount);
}

void WriteTo(std::filesystem::path file)
{
    logFile = std::move(file);
}

} // namespace Analytics
