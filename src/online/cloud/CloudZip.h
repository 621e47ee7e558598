#pragma once

#include "engine/storage/Preferences.h"
#include "online/cloud/PersistentDataType.h"

#include <map>

/// Packs groups of save keys into one backend record each, and back. No form has an escape, so no name or value may
/// hold its separators.
///
///     table      (carId+Level)&(System.String+System.Int32)#(s_1+3),(s_2+1)
///     tutorial   (IsFirstOpenGame+IsNameChanged)#(System.String+System.String)?(No+Yes)
///     key-value  EndTime+System.String_-?0Given+System.Int32_1
///     loot       (count)%(1)!(id+cards)#(System.String+System.Int32)?(a/[2+4])
class CloudZip {
public:
    /// Keys of the local store, with their values.
    using Entries = std::map<std::string, Preferences::Value>;
    using Rows = std::vector<std::vector<std::string>>;

    static std::string MergeZipped(const std::vector<std::string>& names, const std::vector<PersistentDataType>& types,
                                   const Rows& rows);
    static std::string MergeZippedLootDatas(const std::string& countKey, const std::vector<std::string>& names,
                                            const std::vector<PersistentDataType>& types, const Rows& rows);
    /// The tutorial flags that the local store holds.
    static std::string ZippedTutorialData();

    // These give nothing for a damaged record, of which no part may reach the store.

    /// A table, keyed by each row's first value and the column's name.
    static std::optional<Entries> GetZippedBoostersOrCarsCard(std::string_view text);
    /// A table, keyed by each row's number and the column's name, with "current_mission_count".
    static std::optional<Entries> GetZippedMissionDatas(std::string_view text);
    static std::optional<Entries> GetZippedTutorialDatas(std::string_view text);
    /// Any record of the key-value form.
    static std::optional<Entries> GetZippedStarLoots(std::string_view text);

    /// When neither column layout fits, calls `failed` and returns what was read up to there.
    static Entries GetLootZippedData(std::string_view text, const Action& failed = {});

    /// An unknown tag gives the text; a number that does not parse gives nothing.
    static std::optional<Preferences::Value> CastType(std::string_view text, std::string_view tag);
};
