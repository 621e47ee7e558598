#pragma once

#include "engine/base/Ref.h"
#include "playtest/Driver.h"
#include "playtest/LeagueErrands.h"

/// Plays league races from wherever the league stands: through a new player's scripted first race, the menu's notices,
/// the home tab, the race type, the set-up and the grid, the race itself with a perfect launch when it has one, and the
/// result screens back to the menu. Between two races it does a fair player's errands in the menu (LeagueErrands).
class LeaguePlayer : public Trackable {
public:
    /// An idle player starts each race and then neither steers nor fires.
    explicit LeaguePlayer(bool idle, Driver::Skill skill = Driver::Fair) : idle(idle), driver(skill) {}

    /// Prints a line for each race, and stops in the menu, where the next could be started: a run of tracks that the
    /// last race began is raced to its end first. Throws when it gets stuck.
    void Play(int races);

private:
    void Race();
    void Report();
    void PassTutorial();
    /// `toRace` false on the way home after a race, where nothing that leads into the next race is pressed.
    void PassMenu(bool toRace = true);
    bool ChooseRace();
    void PassAfterFinish();
    void LeaveRace();

    bool idle;
    Driver driver;
    LeagueErrands errands;
    int racesPlayed = 0;
    bool reported = false;
    bool launched = false;
    /// The line of what was done between races waits for the next race.
    bool betweenRaces = false;
    int racesSinceBoss = 0;
    /// On the bosses' set-up, and how many of its pages were turned.
    bool bossSetup = false;
    int bossPages = 0;
    /// The booster slot's lesson has opened the booster list.
    bool inBoosterLesson = false;
    /// Real seconds since the race's end in which nothing could be pressed.
    double stuckSince = 0;
    /// When the player last saw a control on the way to a race.
    double lastOnTheWay = 0;
    /// Steps taken in a row to back out of a screen off the way.
    int backOutSteps = 0;
    /// Since when the set-up has waited for its OK.
    double setupSince = 0;
};
