#pragma once

#include "core/singleton/Singleton.h"

struct CountDownElement {
    float maxTime = 0;
    int from = 0;
    int to = 0;
    /// Seconds for each number.
    float timeStep = 0;
    float delta = 0;
    bool ready = false;
};

/// Keeps the countdowns that have been asked for.
class TimeCountDown : public Singleton<TimeCountDown> {
    COMPONENT(TimeCountDown, Singleton<TimeCountDown>)

public:
    void SetTimeCountDown(int from, int to, float maxTime);

    std::vector<CountDownElement> countDownElements;

private:
    void AwakeSingleton() override {}
};
