#pragma once

#include "engine/storage/Preferences.h"
#include "support/Harness.h"

#include <map>

#include <gmock/gmock.h>

/// Replaces the shipped tables with small ones: the cars "a" and "boss", one more booster "zap", the normal leagues
/// "l1" to "l3" with the bosses "b1" and "b2", and star chests that hold 100 coins for each level.
void UseSmallBalance();

void LogIn();
/// Runs frames until every value saved so far has been sent to the cloud, which waits for the save's disk.
void LetTheCloudCatchUp();
/// The logged-in player's backend records, once everything sent so far has arrived.
std::map<std::string, std::string> CloudRecords();

using StoredValues = std::map<std::string, Preferences::Value>;
StoredValues LocalValues();
void Store(const StoredValues& values);
