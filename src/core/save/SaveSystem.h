#pragma once

#include <string>

/// The gateway for saved state. Reads come from the local store alone. A write goes to the player's backend record of
/// the same key and then, with `saveToLocal`, to the local store.
class SaveSystem {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key);
    static float GetFloat(const std::string& key);
    static std::string GetString(const std::string& key);
    /// True only for the integer 1.
    static bool GetBool(const std::string& key);

    static void SetInt(const std::string& key, int value, bool saveToLocal);
    static void SetFloat(const std::string& key, float value, bool saveToLocal);
    /// `appendSing` puts the type tag before the backend's copy; packed groups travel without it.
    static void SetString(const std::string& key, const std::string& value, bool saveToLocal, bool appendSing);

    static void DeleteKey(const std::string& key);
    static void RemoveJustLocal(const std::string& key);
};
