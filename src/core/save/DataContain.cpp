/*
 * Writes a value under its key and, for the cloud, once more under the marked key: an int kept as
 * "coins" also lands under ">coins", a text under "!coins".
 */
#include "core/save/DataContain.h"

#include "engine/storage/Preferences.h"

namespace {

void Store(const std::string& key, const Preferences::Value& value, bool marked, char mark)
{
    Preferences::Set(key, value);
    if (marked)
        Preferences::Set(mark + key, value);
}

} // namespace

void DataContain::SetString(const std::string& key, const std::string& value, bool sendCloud)
{
    Store(key, value, sendCloud, '!');
}

void DataContain::SetInt(const std::string& key, int value, bool sendCloud)
{
    Store(key, value, sendCloud, '>');
}

void DataContain::SetFloat(const std::string& key, float value, bool cloud)
{
    Store(key, value, cloud, '<');
}
