#pragma once

/// A race-start strategy: it turns the hand-over records into a race that is ready to run.
class GameEventController {
public:
    virtual ~GameEventController() = default;
    virtual void InitGameEvent() = 0;
};
