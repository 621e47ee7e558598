/*
 * Looks texts up in two small tables written on the spot: a key the Turkish table lacks comes from
 * the English one, as does a lookup with an empty language, and an unknown key or table gives an
 * empty result.
 */
#include "engine/assets/TextTables.h"

#include "support/Harness.h"

TEST(TextTables, FallBackOnEnglishAndThenOnNothing)
{
    WriteResource("Texts/English/Fixture.json", R"({"Go": "Go", "Stop": "Stop"})");
    WriteResource("Texts/Turkish/Fixture.json", R"({"Go": "Başla"})");
    EXPECT_EQ(TextTables::Find("Fixture", "Go", "Turkish"), "Başla");
    EXPECT_EQ(TextTables::Find("Fixture", "Stop", "Turkish"), "Stop");
    EXPECT_EQ(TextTables::Find("Fixture", "Go", ""), "Go");
    EXPECT_FALSE(TextTables::Find("Fixture", "Wait"));
    EXPECT_FALSE(TextTables::Find("NoSuchTable", "Go"));
}
