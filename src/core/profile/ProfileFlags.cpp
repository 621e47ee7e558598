/*
 * Keeps two marks of the player's first steps and the list of notifications already shown. The
 * marks are read by whether their key exists, not by its value, so once a setter has run its
 * answer stays the same until the key is deleted, whatever argument was passed. Both setters also
 * pass the zipped tutorial data on to SaveSystem.
 */
#include "core/profile/ProfileFlags.h"

#include "core/save/SaveSystem.h"
#include "engine/base/Lists.h"
#include "online/cloud/CloudZip.h"
#include "online/cloud/SpecificKeys.h"

#include <algorithm>

namespace {

const StoredList ShownNotifications{C::RuzoveShowedNotificationIds, '_', Storage::Mirrored};

} // namespace

bool ProfileFlags::IsFirstOpenGame()
{
    return !SaveSystem::HasKey(C::IsFirstOpenGame);
}

void ProfileFlags::SetIsFirstOpenGame(bool)
{
    // Writes false, yet what matters is that the key now exists: from here on IsFirstOpenGame
    // gives false.
    SetAndSendGroup({C::IsFirstOpenGame, YesNo}, false);
}

bool ProfileFlags::IsGameTutorialCompleted()
{
    return SaveSystem::HasKey(C::IsGameTutorialCompleted);
}

void ProfileFlags::SetIsGameTutorialCompleted(bool)
{
    SetAndSendGroup({C::IsGameTutorialCompleted, YesNo}, true);
}

void ProfileFlags::SetAndSendGroup(const StoredFlag& flag, bool value)
{
    // Stored first, so that the tutorial data is zipped with the new mark already in place.
    flag.Set(value);
    SaveSystem::SetString(SpecificKeys::TutorialSpecificKey, CloudZip::ZippedTutorialData(), true, false);
}

std::vector<std::string> ProfileFlags::GetShowedRuzoveNotificationIds()
{
    return SaveSystem::HasKey(ShownNotifications.key) ? ShownNotifications.Get() : std::vector<std::string>{};
}

bool ProfileFlags::IsRuzoveCompletedNotification(const std::string& notificationId)
{
    return Lists::Contains(GetShowedRuzoveNotificationIds(), notificationId);
}

void ProfileFlags::AddShowedRuzoveNotificationId(const std::string& notificationId)
{
    // Keeps each id in the list once, and spares a write when there is nothing to add.
    if (IsRuzoveCompletedNotification(notificationId))
        return;
    std::vector<std::string> ids = GetShowedRuzoveNotificationIds();
    ids.push_back(notificationId);
    ShownNotifications.Set(ids);
}
