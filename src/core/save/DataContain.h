#pragma once

#include <string>

/// Writes to the local store. A value meant for the cloud gets a second key, whose first character tells its type.
class DataContain {
public:
    static void SetString(const std::string& key, const std::string& value, bool sendCloud);
    static void SetInt(const std::string& key, int value, bool sendCloud);
    static void SetFloat(const std::string& key, float value, bool cloud);
};
