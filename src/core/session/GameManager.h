#pragma once

#include "core/singleton/Singleton.h"

/// Lives from the first scene that carries it until the game ends, and loads the races that the league menu sets up.
class GameManager : public Singleton<GameManager> {
    COMPONENT(GameManager, Singleton<GameManager>)

public:
    /// The game asks for a rating at most once in a run.
    inline static bool showedRatePopup = false;

    /// Loads the race in RaceSettings and RaceSetupSettings, and returns before its scenes stand.
    void SetRaceLevel();

private:
    void AwakeSingleton() override;
    void OnFocus(bool hasFocus) override;
};
