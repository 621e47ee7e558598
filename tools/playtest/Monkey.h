#pragma once

#include "engine/base/Random.h"

/// Random taps, drags and keys, which favour the controls on the screen so that they get somewhere.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random(seed) {}

    void Play(float seconds);

private:
    void Act();
    Vec2 AnyPoint();
    Vec2 AnyControl();
    float PressLength();

    RandomStream random;
};
