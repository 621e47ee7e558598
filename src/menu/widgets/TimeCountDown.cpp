/*
 * Records each requested countdown with its time per number.
 */
#include "menu/widgets/TimeCountDown.h"

REFLECT(TimeCountDown)

void TimeCountDown::SetTimeCountDown(int from, int to, float maxTime)
{
    // 10 to 0 in 5 seconds gives 0.5, and counting upwards gives a negative step. Equal ends would
    // divide by zero.
    const float timeStep = from == to ? 0 : maxTime / float(from - to);
    countDownElements.push_back({.maxTime = maxTime, .from = from, .to = to, .timeStep = timeStep, .ready = true});
}
