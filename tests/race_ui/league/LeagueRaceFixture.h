#pragma once

#include "data/events/EventData.h"
#include "engine/base/Ref.h"
#include "support/Harness.h"

class GameController;
class GameUiController;

/// A league race on its track, behind its loading screen and with its whole interface, handed over as the set-up
/// hands it over, on laps short enough for a test. The player has met every booster and the rage, so that no lesson
/// stops the race.
class LeagueRaceFixture : public testing::Test {
protected:
    struct Race {
        const char* leagueId = "league1";
        const char* trackName = "Canal Run";
        int laps = 2;
        RaceEventType kind = RaceEventType::NormalLeague;
        /// Without it a player with perfect launches meets the perfect-launch lesson.
        bool perfectLaunchLearnt = true;
    };

    static constexpr float LapLength = 900;

    /// Until the loading screen has gone and the countdown shows.
    void Start(Race race);
    void Start() { Start(Race{}); }
    /// Until GO.
    void RunUntilGo();

    static GameController& Game();
    static Ref<GameUiController> Ui();
};
