/*
 * Counts durations in logarithmic steps, so that percentiles can be read without keeping each
 * duration.
 */
#include "playtest/Timings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double StepsToADoubling = 70;
constexpr double Shortest = 1e-3;

} // namespace

void Timings::Add(double milliseconds)
{
    // Rounds up to the step's upper edge: 0.002 ms is twice Shortest and gives step 70.
    const auto step = size_t(std::ceil(std::log2(std::max(milliseconds / Shortest, 1.0)) * StepsToADoubling));
    ++countOfStep[std::min(step, countOfStep.size() - 1)];
    ++count;
    sum += milliseconds;
    longest = std::max(longest, milliseconds);
}

double Timings::Percentile(int percent) const
{
    // With percent at 100, or nothing added, this never drops below zero and the longest is
    // returned.
    long left = long(count) * percent / 100;
    for (size_t step = 0; step < countOfStep.size(); ++step)
        if ((left -= countOfStep[step]) < 0)
            return std::min(Shortest * std::exp2(double(step) / StepsToADoubling), longest);
    return longest;
}
