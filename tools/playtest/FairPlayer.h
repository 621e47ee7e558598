#pragma once

#include "engine/base/Ref.h"
#include "playtest/Driver.h"

/// Plays races from wherever the game stands: through lessons, menus and results, spending coins between races.
class FairPlayer : public Trackable {
public:
    /// An idle player starts each race and then neither steers nor fires.
    explicit FairPlayer(bool idle, Driver::Skill skill = Driver::Fair) : idle(idle), driver(skill) {}

    /// Prints a line for each race, and stops where the next could be started. Throws when it gets stuck.
    void Play(int races);

private:
    void Report();
    void PassScreen();
    void Shop();

    bool idle;
    Driver driver;
    int racesPlayed = 0;
    bool hasShopped = false;
};
