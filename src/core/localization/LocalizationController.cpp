/*
 * Settles the profile's language on waking and looks texts up in it. The lookup is static and
 * reads the language from the profile on each call, so it needs no instance and follows a change
 * of language at once.
 */
#include "core/localization/LocalizationController.h"

#include "core/profile/PlayerProfile.h"
#include "engine/assets/TextTables.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"

REFLECT(LocalizationController)

Ref<LocalizationController> LocalizationController::Instance()
{
    return Scenes::FindOnce(instance);
}

void LocalizationController::OnWake()
{
    InitLocalization();
    Scenes::KeepAcrossScenes(*GetObject());
    // The one that Instance() settles on stays, and any other that wakes removes its own object.
    if (Instance() != this)
        Destroy(GetObject());
}

void LocalizationController::InitLocalization()
{
    systemLanguage = Device::Language();
    // On the first opening the device's language replaces even a stored one; after that a stored
    // choice is left alone.
    if (PlayerProfile::IsFirstOpenGame() || PlayerProfile::Language().empty())
        PlayerProfile::SetLanguage(systemLanguage);
}

void LocalizationController::GetTranslateText(const std::string& tableName, const std::string& wordKey,
                                              const TextCallback& completedText)
{
    const auto text = TextTables::Find(tableName, wordKey, PlayerProfile::Language());
    if (text && completedText)
        completedText(*text);
}
