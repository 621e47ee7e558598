/*
 * Fixes the packed text formats of the cloud records character by character, in both directions.
 * Tables, tutorial texts, key and value lists and loot each have their own separators and their
 * own rules for keys and errors. Most readers give an empty optional when a text is refused as a
 * whole, while the loot reader gives plain entries and reports trouble through a callback. The
 * last test feeds damaged texts to all the readers.
 */
#include "online/cloud/CloudZip.h"

#include "support/Harness.h"
#include "support/Mangle.h"

namespace {

using Entries = CloudZip::Entries;
using enum PersistentDataType;

constexpr char Header[] = "(carId+Level)&(System.String+System.Int32)#";
// A leading name and value, then columns, types and a row. Cells are split by slashes because a
// cell in square brackets is itself a list joined by plus signs.
constexpr char SevenColumnLoot[] =
    "(n)%(1)!(id+coin+cars+cards+boosts+uses+kind)#(System.String+System.Int32+System.String+"
    "System.Int32+System.String+System.Int32+System.Int32)?(a/5/[s_1+s_2]/[3+4]/[]/[]/2)";

TEST(CloudZip, TablesArePackedAndReadToTheCharacter)
{
    const std::string text =
        CloudZip::MergeZipped({"carId", "Level"}, {StringDataType, IntegerDataType}, {{"s_1", "3"}, {"s_2", "1"}});
    EXPECT_EQ(text, std::string(Header) + "(s_1+3),(s_2+1)");
    // The first cell of a row prefixes each of its keys, so the row (s_1+3) gives s_1carId and
    // s_1Level. The type column decides that 3 is read as a number.
    EXPECT_EQ(CloudZip::GetZippedBoostersOrCarsCard(text),
              (Entries{{"s_1carId", "s_1"}, {"s_1Level", 3}, {"s_2carId", "s_2"}, {"s_2Level", 1}}));
    // The mission reader prefixes keys with the row's position instead and adds the row count,
    // which is there even for a table without rows.
    EXPECT_EQ(
        CloudZip::GetZippedMissionDatas(text),
        (Entries{{"0carId", "s_1"}, {"0Level", 3}, {"1carId", "s_2"}, {"1Level", 1}, {"current_mission_count", 2}}));
    EXPECT_EQ(CloudZip::GetZippedMissionDatas(Header), (Entries{{"current_mission_count", 0}}));

    // A short row is accepted and may repeat its id. A row with more cells than columns, a second
    // Level for the same id, or a number too large for 32 bits refuses the whole table, good rows
    // included.
    const std::pair<const char*, std::optional<Entries>> rows[] = {{"", Entries{}},
                                                                   {"(s_1),(s_1)", Entries{{"s_1carId", "s_1"}}},
                                                                   {"(s_1+3+4)", std::nullopt},
                                                                   {"(s_1+3),(s_1+4)", std::nullopt},
                                                                   {"(s_1+3),(s_2+99999999999)", std::nullopt}};
    for (const auto& [row, expected] : rows)
        EXPECT_EQ(CloudZip::GetZippedBoostersOrCarsCard(std::string(Header) + row), expected) << row;
}

TEST(CloudZip, OnlyStoredTutorialTextsArePacked)
{
    // With nothing stored the text still has its brackets, and must read back as no entries rather
    // than as one with an empty name.
    EXPECT_EQ(CloudZip::ZippedTutorialData(), "()#()?()");
    EXPECT_EQ(CloudZip::GetZippedTutorialDatas("()#()?()"), Entries{});

    Preferences::SetString("ShowChangeName", "Yes");
    Preferences::SetString("IsFirstOpenGame", "No");
    // Stored as a number, so it stays out of the packed text.
    Preferences::SetInt("IsNameChanged", 1);
    const std::string text = CloudZip::ZippedTutorialData();
    EXPECT_EQ(text, "(IsFirstOpenGame+ShowChangeName)#(System.String+System.String)?(No+Yes)");
    EXPECT_EQ(CloudZip::GetZippedTutorialDatas(text), (Entries{{"IsFirstOpenGame", "No"}, {"ShowChangeName", "Yes"}}));
    // The type names are not looked at here, and an empty value reads as Yes. Two names with a
    // single value are refused.
    EXPECT_EQ(CloudZip::GetZippedTutorialDatas("(a+b)#(x+x)?(No+)"), (Entries{{"a", "No"}, {"b", "Yes"}}));
    EXPECT_FALSE(CloudZip::GetZippedTutorialDatas("(a+b)#(x+x)?(No)"));
}

TEST(CloudZip, KeyValueRecordsSkipOddEntriesButFailOnBadNumbers)
{
    // The name ends at the plus sign and the tag at its first underscore, so a_b keeps its name
    // and x_y its value. Entries with a second plus sign, no tag or an unread type are skipped,
    // and the rest still count.
    EXPECT_EQ(CloudZip::GetZippedStarLoots("a_b+System.String_x_y?f+System.Single_0.5?plus+System.String_1+2?"
                                           "bare+Yes?double+System.Double_1?"),
              (Entries{{"a_b", "x_y"}, {"f", 0.5f}}));
    // An unreadable number or a repeated name, even with an equal value, fails the whole record.
    EXPECT_FALSE(CloudZip::GetZippedStarLoots("a+System.Int32_one"));
    EXPECT_FALSE(CloudZip::GetZippedStarLoots("a+System.Int32_1?a+System.Int32_1"));
}

TEST(CloudZip, LootFallsBackOnSevenColumnsAndReportsJson)
{
    int failures = 0;
    // Plain cells are keyed by row position, as in 0coin. List cells are keyed by the row's id and
    // the position in the list, so [s_1+s_2] in row a gives a0cars and a1cars. Empty lists give no
    // key.
    EXPECT_EQ(CloudZip::GetLootZippedData(SevenColumnLoot, [&] { ++failures; }), (Entries{{"n", 1},
                                                                                          {"0id", "a"},
                                                                                          {"0coin", 5},
                                                                                          {"a0cars", "s_1"},
                                                                                          {"a1cars", "s_2"},
                                                                                          {"a0cards", 3},
                                                                                          {"a1cards", 4},
                                                                                          {"0kind", 2}}));
    EXPECT_EQ(failures, 0);
    // JSON text is not read: the entries are empty and the callback is what tells this from an
    // empty record.
    EXPECT_EQ(CloudZip::GetLootZippedData(R"({"Items":[]})", [&] { ++failures; }), Entries{});
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(CloudZip::MergeZippedLootDatas("n", {"id", "coin"}, {StringDataType, IntegerDataType}, {{"a", "5"}}),
              "(n)%(1)!(id+coin)#(System.String+System.Int32)?(a/5)");
}

TEST(CloudZip, ReadersSurviveMangledRecords)
{
    const std::string samples[] = {std::string(Header) + "(s_1+3),(s_2+1)", SevenColumnLoot,
                                   "(a+b)#(System.String+System.Single)?(No+1.5)",
                                   "a+System.Single_1?b+System.Int32_2"};
    RandomStream random = FuzzStream(12);
    int accepted = 0, refused = 0;
    for (int round = 0; round < 20'000; ++round) {
        const std::string text = Mangle(samples[round % std::size(samples)], random);
        // Each text goes through all five readers, not just the one for its format. The loot
        // result is wrapped in an optional to give the list a single type.
        for (const auto& entries : {CloudZip::GetZippedBoostersOrCarsCard(text), CloudZip::GetZippedMissionDatas(text),
                                    CloudZip::GetZippedTutorialDatas(text), CloudZip::GetZippedStarLoots(text),
                                    std::optional(CloudZip::GetLootZippedData(text))}) {
            ++(entries ? accepted : refused);
            // A float that is infinite or not a number must not get through.
            for (const auto& [key, value] : entries.value_or(Entries{}))
                ASSERT_TRUE(!std::holds_alternative<float>(value) || std::isfinite(std::get<float>(value))) << text;
        }
    }
    // Fails if the damaged texts were too seldom refused to exercise the error paths.
    EXPECT_GT(std::min(accepted, refused), 1000);
}

} // namespace
