#pragma once

#include "data/settings/Settings.h"

/// The racing settings, loaded at first use. Cheap enough to ask in every physics step.
class B {
public:
    static ::Settings& Settings();
    static ::GameSettings& GameSettings() { return Settings().GameSettings(); }
    static const ::GraphicsSettings& GraphicsSettings() { return Settings().GraphicsSettings(); }
    static const ::LayerSettings& LayerSettings() { return Settings().LayerSettings(); }
    static const ::SoundSettings& SoundSettings() { return Settings().SoundSettings(); }
    static const ::ResourcesSettings& ResourcesSettings() { return Settings().ResourcesSettings(); }

    /// From metres a second to the unit that the player chose.
    static float SpeedInHourMultiplier();
};
