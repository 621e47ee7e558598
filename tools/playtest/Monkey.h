#pragma once

#include "engine/base/Random.h"
#include "engine/input/Input.h"

#include <span>

/// Random taps, drags and keys, which favour the controls on the screen so that they get somewhere. Its debug lines
/// say what it did, for finding out how it got there.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random(seed) {}

    void Play(float seconds);

private:
    void Act();
    void Race();
    void PressTwoControls();
    void PressKey(std::span<const Key> keys);
    Vec2 AnyPoint();
    Vec2 AnyControl();
    float PressLength();

    RandomStream random;
    /// Left to itself it would quit nearly every race, and never see a result.
    double racesUntil = 0;
};
