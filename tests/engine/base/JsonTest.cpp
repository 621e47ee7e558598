/*
 * Takes one record through parsing and writing: intact text must come back unchanged, bad text
 * must yield an empty result, and damaged text must do one or the other consistently.
 */
#include "engine/base/Json.h"
#include "support/Harness.h"
#include "support/Mangle.h"

namespace {

enum class Medal { Bronze, Silver, Gold };

struct Lap {
    std::string driver = "nobody";
    float seconds = 0;
    Medal medal = Medal::Bronze;
    std::vector<int> splits;
    RECORD(Lap, driver, seconds, medal, splits)
};

const std::string Stored = R"({"driver":"A \"ı\"","seconds":61.1,"medal":2,"splits":[1,2]})";

TEST(Json, KeepsDeclaredOrderAndDefaultsWhatIsMissing)
{
    // The comparison is by character, so Stored must already be in the writer's own form: no
    // spaces, the enum as its number, quotes escaped and the dotless letter left as it is.
    EXPECT_EQ(Json::Write(Json::Parse<Lap>(Stored).value()), Stored);
    EXPECT_EQ(Json::Write(Json::Parse<Lap>(R"({"seconds":2,"other":1})").value()),
              R"({"driver":"nobody","seconds":2.0,"medal":0,"splits":[]})");
}

TEST(Json, BadTextIsAReportedFailure)
{
    // The last text nests 200000 arrays, which must be refused without exhausting the stack.
    for (const std::string& text : {std::string(), std::string("{"), std::string("[1]"), std::string(R"({"splits":3})"),
                                    std::string(R"({"splits":[1e99]})"), std::string(200000, '[')})
        EXPECT_FALSE(Json::Parse<Lap>(text)) << text.substr(0, 20);
}

TEST(Json, WhateverItAcceptsOfDamagedTextItCanWriteAndReadAgain)
{
    RandomStream random = FuzzStream(1);
    for (int round = 0; round < 20000; ++round) {
        const std::string text = Mangle(Stored, random);
        if (const auto lap = Json::Parse<Lap>(text)) {
            ASSERT_TRUE(Json::Parse<Lap>(Json::Write(*lap))) << text;
        }
    }
}

} // namespace
