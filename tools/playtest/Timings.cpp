#include "playtest/Timings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double StepsToADoubling = 70;
constexpr double Shortest = 1e-4;

} // namespace

void Timings::Add(double milliseconds)
{
    ++countOfStep[int(std::ceil(std::log2(std::max(milliseconds, Shortest)) * StepsToADoubling))];
    ++count;
    sum += milliseconds;
    longest = std::max(longest, milliseconds);
}

double Timings::Percentile(int percent) const
{
    long left = long(count) * percent / 100;
    for (const auto& [step, inStep] : countOfStep)
        if ((left -= inStep) < 0)
            return std::min(std::exp2(step / StepsToADoubling), longest);
    return longest;
}
