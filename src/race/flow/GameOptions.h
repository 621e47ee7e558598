#pragma once

#include "engine/base/Event.h"

/// Options of the race scene that stay on this device.
class GameOptions {
public:
    /// The number of a control scheme.
    static int CurrentControl();
    static void SetCurrentControl(int scheme);
    static int CurrentQuality();
    static void SetCurrentQuality(int level);
    static int ActiveCameraIndex();
    /// Whether the player has chosen a view.
    static bool HasActiveCameraIndex();
    static void SetActiveCameraIndex(int index);
    static bool SoundIsMute();
    static void SetSoundIsMute(bool isMute);
    static bool EnableAI();
    static void SetEnableAI(bool enable);

    inline static Event<int> OnControlChanged;
    inline static Event<> OnQualityChanged;
};
