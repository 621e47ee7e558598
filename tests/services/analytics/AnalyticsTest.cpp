/*
 * Writes events to a log in the test folder and reads them back line by line as JSON, to check the
 * size cap and the recovery from a half-written line.
 */
#include "services/analytics/Analytics.h"

#include "engine/base/Json.h"
#include "support/Harness.h"

#include <fstream>

TEST(AnalyticsLog, StaysUnderItsCapAndKeepsTheNewestLinesWhole)
{
    const auto file = TestFolder() / "analytics.jsonl";
    Analytics::WriteTo(file);
    constexpr int Count = 2000;
    for (int i = 0; i < Count; ++i) {
        // The line break and the quote must be escaped, or one event would spread over two lines
        // and fail to parse.
        Analytics::Design(std::string(200, 'x') + "\n\"", i);
        ASSERT_LE(std::filesystem::file_size(file), Analytics::MaxFileBytes);
    }

    std::vector<int> values;
    std::ifstream input(file);
    for (std::string line; std::getline(input, line);)
        values.push_back(Json::Parse<AnalyticsEvent>(line).value().value.value());
    ASSERT_GT(values.size(), 100u);
    EXPECT_EQ(values.back(), Count - 1);
    // With 300 lines left, the first must be 1700: only the oldest are dropped.
    EXPECT_EQ(values.front(), Count - int(values.size()));
}

TEST(AnalyticsLog, ALineThatWasCutShortLeavesTheNextOneWhole)
{
    const auto file = TestFolder() / "analytics.jsonl";
    // The cut record has no line break, so the next event must begin a line of its own.
    std::ofstream(file) << R"({"time":"2025-01-06 12:00:06","kind":"design","name":"Cut","va)";
    Analytics::WriteTo(file);
    Analytics::Design("Whole", 7);

    std::ifstream input(file);
    std::string line;
    std::getline(input, line);
    EXPECT_FALSE(Json::Parse<AnalyticsEvent>(line));
    ASSERT_TRUE(std::getline(input, line));
    EXPECT_EQ(Json::Parse<AnalyticsEvent>(line).value().name, "Whole");
}
