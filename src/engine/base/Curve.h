#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// A value keyed over time. It runs smoothly through its keys without overshooting them and is flat beyond the ends.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    /// Keys ascend in time. Two keys give a straight line.
    explicit Curve(std::vector<Key> keys, bool linear = false);
    /// Reads "time value, time value, ...", optionally after the word "linear".
    static std::optional<Curve> Parse(std::string_view text);

    /// 0 when there are no keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    float Slope(size_t key) const;

    std::vector<Key> keys;
    bool linear = false;
};
