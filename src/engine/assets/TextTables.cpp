/*
 * Looks up a text by language, table and key, reading each table file at its first use and keeping
 * it for the life of the process. The fallback to the default language works key by key, so a
 * partly translated table needs to hold only the keys it changes.
 */
#include "engine/assets/TextTables.h"

#include "engine/assets/Resources.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <map>

namespace TextTables {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

Table ReadTable(const std::string& file)
{
    const auto text = Resources::Read(file);
    if (!text)
        return {};
    const auto members = Json::SplitObject(*text);
    if (!members) {
        Log::Error("{}: not a JSON object of texts", file);
        return {};
    }
    return {members->begin(), members->end()};
}

const Table& TableOf(std::string_view language, std::string_view name)
{
    static std::map<std::string, Table> tables;
    const auto [entry, isNew] = tables.try_emplace(fmt::format("Texts/{}/{}.json", language, name));
    // A missing or broken file stays as an empty table, so it is read, and its error logged, only
    // once.
    if (isNew)
        entry->second = ReadTable(entry->first);
    // Map entries do not move, so this reference stays good as further tables are added.
    return entry->second;
}

} // namespace

std::optional<std::string> Find(std::string_view table, std::string_view key, std::string_view language)
{
    for (const std::string_view candidate : {language, DefaultLanguage}) {
        const Table& texts = TableOf(candidate, table);
        if (const auto found = texts.find(key); found != texts.end())
            return found->second;
    }
    return std::nullopt;
}

} // namespace TextTables
