/*
 * Runs two chest popups: one counts down the time left on its slot and closes itself at the end,
 * the other leads on to the race setup or is dismissed. The welcome popup needs SetLootData before
 * it is activated, because OnEnable already reads the slot.
 */
#include "rewards/chests/ChestPopups.h"

#include "core/localization/LocalizationController.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/PlayScreen.h"
#include "online/analytics/AnalyticController.h"
#include "rewards/chests/ChestClock.h"

REFLECT(WelcomeChestPopup, FIELDS(reaminngTimeText, bottomInfoText), HANDLERS(OnPressedClose))
REFLECT(YouFillLootsPop, HANDLERS(OnPressedYesButton, OnPressedClose))

namespace {
constexpr int WelcomeChestLevel = 2;
}

void WelcomeChestPopup::OnEnable()
{
    // Level 1 gets the first text, level 2 and above the second.
    const char* key =
        RegimeProfile::PlayerLevel() < WelcomeChestLevel ? "WelcomeChest_Info" : "WelcomeChest_InfoText_2";
    LocalizationController::GetTranslateText("GeneralTables", key,
                                             [this](const std::string& text) { bottomInfoText->SetText(text); });
    AnalyticController::Instance()->UsedWelcomeChest();
    // Writes the time at once instead of leaving the label's old text until the next frame; it may
    // also close the popup straight away.
    OnFrame();
}

void WelcomeChestPopup::OnFrame()
{
    const auto remaining = starLoot ? ChestClock::Remaining(*starLoot) : std::nullopt;
    // No slot, a time that cannot be read and a time that has run out all close the popup.
    if (!remaining || *remaining <= TimeSpan{}) {
        GetObject()->SetActive(false);
        return;
    }
    reaminngTimeText->SetText(ChestClock::RemainingText(*remaining));
}

void WelcomeChestPopup::OnPressedClose()
{
    GetObject()->SetActive(false);
}

void YouFillLootsPop::OnPressedYesButton()
{
    if (const auto play = Scenes::Find<PlayScreen>())
        play->SkipRaceSetupScreen();
    GetObject()->SetActive(false);
}

void YouFillLootsPop::OnPressedClose()
{
    GetObject()->SetActive(false);
}

void YouFillLootsPop::OnDisable()
{
    // Both buttons only deactivate the object; its destruction follows from here, so a closed
    // popup cannot be shown again.
    Destroy(GetObject());
}
