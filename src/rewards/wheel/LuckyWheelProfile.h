#pragma once

#include "engine/base/Reflect.h"

#include <string>

/// Where the lucky wheel's cycle of twelve spins stands.
struct LuckyWheel {
    /// The number of the next spin in the cycle, 1 to 12.
    int currentOrder = 1;
    /// The end of the running cycle, a day after its first spin, as a date-time text; empty while none runs.
    std::string nextOpenTime;
    /// A spin has been paid for, with diamonds or an ad, and has not started yet.
    bool havePayment = false;

    RECORD(LuckyWheel, currentOrder, nextOpenTime, havePayment)
};

/// The lucky wheel's saved state, kept as JSON locally and on the backend.
class LuckyWheelProfile {
public:
    static constexpr char SpinWheelData[] = "SpinWheelDatas";
    static constexpr int SpinsInACycle = 12;
    static constexpr int DiamondsPerSpin = 5;

    /// A new state for a missing or unreadable record.
    static LuckyWheel GetLuckyWheelData();
    static void SaveLuckyWheel(const LuckyWheel& luckyWheel);
    static void ResetLuckWheel();
    /// Called once for each spin, in the frame that pays its gift: the first spin of a cycle starts the cycle's day.
    static void IncreaseLuckyWheelOrder();
    /// The price of the next spin: 0 for the free first one, 55 for the twelfth.
    static int GetDiamondAmount();
    /// The cycle's day is over, or no cycle runs.
    static bool IsClaimable();
};
