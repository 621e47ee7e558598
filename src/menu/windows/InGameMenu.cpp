/*
 * Drives the race's top bar: pausing, restarting, leaving and fast-forward, plus the running
 * clock. Show stops time through the global time scale, so both ways out of the race set it back
 * to 1 before loading a scene. Fast-forward goes through the GameController when there is one and
 * falls back to the time scale otherwise.
 */
#include "menu/windows/InGameMenu.h"

#include "data/B.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "leagues/RegimeProfile.h"
#include "menu/loading/LoadingScreenUI.h"
#include "menu/windows/Window.h"
#include "menu/windows/WindowsController.h"
#include "online/analytics/AnalyticController.h"
#include "race/entity/CarStatistic.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/setup/RaceSettings.h"
#include "race_ui/GameUiController.h"

REFLECT(InGameMenu, FIELDS(leagueText),
        OPTIONAL(InGameSettings, fastForwardButton, ContinueButton, speedText, raceTimeText, raceInfoText),
        HANDLERS(Show, SetTimeScale, RestartScene, Settings, Exit, OnPressedFastForward))

void InGameMenu::OnStart()
{
    if (RaceSettings::selectedLeague)
        leagueText->SetText(RaceSettings::selectedLeague->LeagueName);
}

// The race clock: the player's time so far, as the standings show it on the leading row.
void InGameMenu::OnFrame()
{
    if (!raceTimeText || !GameController::RaceEntity || !GameController::RaceEntity->PlayerStatistics)
        return;
    // Fractions are dropped and minutes run past 59: 125.9 s shows 02:05, and 3725 s shows 62:05.
    const int seconds = int(GameController::RaceEntity->PlayerStatistics->TotalRaceTime);
    raceTimeText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void InGameMenu::Show()
{
    if (const Ref<GameUiController> ui = GameUiController::Instance())
        ui->PauseGameButtonPressed();
    SetTimeScale(0);
}

void InGameMenu::SetTimeScale(float scale)
{
    Time::SetScale(scale);
}

void InGameMenu::RestartScene()
{
    // Undoes the pause from Show; otherwise the reloaded race could start with time stopped.
    SetTimeScale(1);
    LoadingScreenUI::ReloadCurrentScene();
}

void InGameMenu::Settings()
{
    if (InGameSettings)
        WindowsController::Instance()->OpenWindow(InGameSettings);
}

void InGameMenu::Exit()
{
    // Only a race with a selected regime is reported as failed; leaving works either way.
    if (const auto& regime = RaceSettings::selectedRegime)
        AnalyticController::Instance()->GAProgressionEventLevelFail(
            RegimeProfile::GetRegimeTrophyLevel(RegimeProfile::GetRegimeTrophy(regime->regimeId)), regime->regimeName);
    SetTimeScale(1);
    Scenes::Load(B::GameSettings().MainMenuSceneName());
}

void InGameMenu::OnPressedFastForward()
{
    const Ref<GameController> game = GameController::Instance();
    const float current = game ? game->CurrentFastForwardValue() : Time::Scale();
    const bool slowsDown = current == 2;
    // A value of 0 counts as normal speed, so 0 and 1 both go to 2, and 2 goes back to 1.
    const float next = slowsDown ? 1 : (current == 1 || current == 0) ? 2 : 1;
    const char* label = slowsDown ? "1X" : "2X";
    AnalyticController::Instance()->RaceGuiEvent(label);
    if (game)
        game->SetFastForward(next);
    else
        Time::SetScale(next);
    if (const Ref<Label> caption = FastForwardLabel())
        caption->SetText(label);
}

Ref<Label> InGameMenu::FastForwardLabel() const
{
    // Hidden children are searched too, so the caption is found even while it is switched off.
    return fastForwardButton ? fastForwardButton->GetComponentInChildren<Label>(Hidden::Include) : nullptr;
}
