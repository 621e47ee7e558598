#pragma once

#include <vector>

/// The sound output. Until it is opened the game is silent and nothing is synthesised.
class AudioDevice {
public:
    /// Call before the first scene loads. False when the machine has no sound device.
    static bool Open();
    /// An output that is heard only through Capture.
    static bool OpenLoopback();
    /// Harmless when nothing is open.
    static void Close();
    static bool IsOpen();

    /// Mixes the next stretch of a loopback output: left and right samples in turn, at 44100 Hz.
    static std::vector<float> Capture(float seconds);
};
