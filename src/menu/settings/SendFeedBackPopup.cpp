/*
 * Collects a message from the input field, joins it with the player's id and device details, and
 * hands it to the cloud storage controller. A press on send ends in one of three ways: nothing
 * without a login, a timed warning for a blank message, or sending and closing at once.
 */
#include "menu/settings/SendFeedBackPopup.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/content/VersionScriptaleObject.h"
#include "engine/base/Text.h"
#include "engine/device/Device.h"
#include "engine/ui/InputField.h"
#include "online/cloud/PlayfabCloudStorageController.h"
#include "online/login/PlayFabLoginController.h"

#include <fmt/format.h>

REFLECT(SendFeedBackPopup, FIELDS(feedBackField, warningText), HANDLERS(OnPressedSend, OnPressedClose))

namespace {

/// Reported in whole gigabytes of 1000 megabytes, rounded down.
constexpr int MegabytesPerGigabyte = 1000;

} // namespace

void SendFeedBackPopup::OnEnable()
{
    // Closing only deactivates the popup, so the previous text and warning would otherwise still
    // be there at the next opening.
    feedBackField->SetText("");
    warningText->SetActive(false);
}

std::string SendFeedBackPopup::FeedbackText(std::string_view message)
{
    const VersionData& version = GameData::GetCurrentVersionData();
    // The numbered placeholders follow the argument order, so both must change together. Memory is
    // an integer division: 7812 megabytes are reported as 7 GB.
    const std::string device = fmt::format(
        "**Platform: **{0}\n**OS Details:**{1}\n**Memory:**{2} GB\n**Device Model: **{3}\n**Device Name: "
        "**{4}\n**Version: **{5}({6})\n**Selected Flag: **{7}",
        Device::Platform(), Device::OperatingSystem(), Device::SystemMemoryMegabytes() / MegabytesPerGigabyte,
        Device::Model(), Device::Name(), version.versionNumber, version.buildNumber, PlayerProfile::FlagName());
    return "**Message: **" + std::string(Text::Trim(message)) + "\n\n**Playfab ID: ** " +
           PlayFabLoginController::UniqePlayfabId + "\n" + device;
}

void SendFeedBackPopup::OnPressedSend()
{
    if (!PlayFabLoginController::IsPlayfabLogged())
        return;
    const std::string& message = feedBackField->Text();
    // Text of spaces alone counts as blank too.
    if (Text::Trim(message).empty()) {
        StartRoutine(CloseWarningText());
        return;
    }
    PlayfabCloudStorageController::Instance()->SendFeedBackToDiscord(FeedbackText(message));
    OnPressedClose();
}

void SendFeedBackPopup::OnPressedClose()
{
    GetObject()->SetActive(false);
}

Routine SendFeedBackPopup::CloseWarningText()
{
    warningText->SetActive(true);
    co_await Seconds(WarningSeconds);
    warningText->SetActive(false);
    OnPressedClose();
}
