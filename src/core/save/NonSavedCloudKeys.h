#pragma once

#include "engine/base/OrderedMap.h"
#include "online/cloud/PersistentDataType.h"

#include <string>

/// The keys whose backend copy is still to be sent. The list itself stays on the device.
class NonSavedCloudKeys {
public:
    static int NonSavedDataCount();
    static void SetNonSavedDataCount(int count);

    static void AddNonSavedData(const std::string& key, PersistentDataType type);
    /// In the order added; of a key that was added twice, the first entry counts.
    static OrderedMap<std::string, PersistentDataType> GetAllNonSavedKeys();
    static void RemoveAllNonSavedKeys();
    static void RemoveKeyFromNonSaveKeys(const std::string& key);
};
