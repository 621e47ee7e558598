/*
 * Keeps a stored yes-or-no flag in the device preferences, and marks this run as started when that
 * flag is unset.
 */
#include "online/starters/SmartLookStarter.h"

#include "engine/storage/Preferences.h"

REFLECT(SmartLookStarter, FIELDS(apiKey))

bool SmartLookStarter::IsSmartLookRecorded()
{
    return Preferences::GetInt(key, 0) != 0;
}

void SmartLookStarter::SetIsSmartLookRecorded(bool value)
{
    Preferences::SetInt(key, value ? 1 : 0);
}

void SmartLookStarter::OnStart()
{
    if (!IsSmartLookRecorded() && !isStarted)
        isStarted = true;
}
