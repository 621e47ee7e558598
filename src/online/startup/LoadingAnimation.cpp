/*
 * Drives the start scene's bar and labels from calls made by others. Progress adds up step by
 * step, and state texts are counted as they are shown until LoadScene reads the count and clears
 * it.
 */
#include "online/startup/LoadingAnimation.h"

#include "core/localization/LocalizationController.h"
#include "data/GameData.h"
#include "data/content/VersionScriptaleObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

REFLECT(LoadingAnimation, FIELDS(loadingBar, stateText, PlayerIdText, versionText, jingle), OPTIONAL(loadingImage))

namespace {

constexpr char Table[] = "SyncScene";
constexpr float StepWeight = 0.25f;
constexpr float HoldSeconds = 1;

} // namespace

void LoadingAnimation::OnStart()
{
    // Copied into the callback, so the text can be built without relying on this local.
    const VersionData version = GameData::GetCurrentVersionData();
    LocalizationController::GetTranslateText(Table, "versionText", [this, version](const std::string& text) {
        versionText->SetText(fmt::format("{}: {}({})", text, Device::AppVersion(), version.buildNumber));
    });
}

void LoadingAnimation::SetStateText(const std::string& state)
{
    ++stateCount;
    stateText->SetText(state);
    stateList.push_back(state);
}

void LoadingAnimation::SetProgress(float value)
{
    // Added to where the bar stands, so a repeated call counts twice: a step of 0.6 moves it by
    // 0.15.
    loadingBar->SetValue(loadingBar->Value() + StepWeight * value);
}

void LoadingAnimation::SetProgressCompleted()
{
    jingle->Play();
    loadingBar->SetValue(1);
}

void LoadingAnimation::LoadScene()
{
    constexpr float half = 0.5f;
    // With a maximum of 1 and four states this gives 1 / 4 * 0.5 = 0.125. With no state counted it
    // is 0, which avoids a division by zero.
    countPercent = stateCount > 0 ? loadingBar->MaxValue() / float(stateCount) * half : 0;
    Log::Debug("loading bar state count: {} count percentage: {}", stateCount, countPercent);
    stateCount = 0;
    StartRoutine(HoldBeforeTheMenu());
}

Routine LoadingAnimation::HoldBeforeTheMenu()
{
    co_await Seconds(HoldSeconds);
}

void LoadingAnimation::WritePlayerId(const std::string& playerId)
{
    PlayerIdText->GetObject()->SetActive(true);
    LocalizationController::GetTranslateText(Table, "UserIDText", [this, playerId](const std::string& text) {
        PlayerIdText->SetText(text + " " + playerId);
    });
}

void LoadingAnimation::OpenLoadingImage()
{
    // The image is optional, so a scene without one is left as it is.
    if (loadingImage)
        loadingImage->SetActive(true);
}

void LoadingAnimation::SkipMainMenu()
{
    Scenes::Load(1);
}
