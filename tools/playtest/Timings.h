#pragma once

#include <array>

/// Many durations, kept to within a percent, so that a long run takes no more memory than a short one.
class Timings {
public:
    void Add(double milliseconds);

    int Count() const { return count; }
    // All are in milliseconds, and 0 when nothing was added.
    double Mean() const { return count > 0 ? sum / count : 0; }
    double Longest() const { return longest; }
    double Percentile(int percent) const;

private:
    /// The steps grow by a percent each, from a microsecond to a quarter of a minute.
    std::array<int, 1680> countOfStep{};
    int count = 0;
    double sum = 0;
    double longest = 0;
};
