#pragma once

#include "race/flow/GameEventController.h"

// The strategies of circuit races. The track scene picks one, and starts the race afterwards.

class NormalLeagueEvent : public GameEventController {
public:
    void InitGameEvent() override;
};

/// Always with lap elimination.
class BossRaceEvent : public GameEventController {
public:
    void InitGameEvent() override;
};

class RampQuestEvent : public NormalLeagueEvent {};

/// Counts neither as a race nor in the analytics, and never eliminates.
class CarTypeEvent : public GameEventController {
public:
    void InitGameEvent() override;
};

/// A boss race with timed checkpoints.
class HurryToWinEvent : public BossRaceEvent {
public:
    void InitGameEvent() override;
};

/// Leaves the scene as it is.
class LastFuelEvent : public GameEventController {
public:
    void InitGameEvent() override {}
};
