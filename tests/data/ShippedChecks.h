#pragma once

#include "engine/assets/TextTables.h"
#include "support/Harness.h"

#include <set>

/// Fails on an empty name, on one that it has seen before, and on one that holds a separator of the save formats.
class UniqueNames {
public:
    explicit UniqueNames(std::string_view separators = {}) : separators(separators) {}

    void Add(const std::string& name)
    {
        EXPECT_NE(name, "");
        EXPECT_EQ(name.find_first_of(separators), name.npos) << name << " holds a separator";
        EXPECT_TRUE(seen.insert(name).second) << name << " is used twice";
    }
    bool Has(const std::string& name) const { return seen.contains(name); }

private:
    std::string_view separators;
    std::set<std::string> seen;
};

inline constexpr std::string_view IdSeparators = "+,()?&#";

inline void ExpectText(std::string_view table, const std::string& key)
{
    EXPECT_TRUE(TextTables::Find(table, key)) << table << " has no text " << key;
}
