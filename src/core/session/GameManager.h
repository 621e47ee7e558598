#pragma once

#include "core/singleton/Singleton.h"

/// Lives from the first scene that carries it until the game ends, and loads the races that the league menu sets up.
class GameManager : public Singleton<GameManager> {
    COMPONENT(GameManager, Singleton<GameManager>)

public:
    /// The game asks for a rating at most once in a run.
    inline static bool showedRatePopup = false;
    /// The device's address for push notifications; a desktop has none.
    std::string pushToken;

    /// Loads the race in RaceSettings and RaceSetupSettings, and returns before its scenes stand.
    void SetRaceLevel();
    void InitMessage();
    /// Does nothing without a token or a login.
    void RegisterForPush();

private:
    void AwakeSingleton() override;
    void OnFocus(bool hasFocus) override;
};
