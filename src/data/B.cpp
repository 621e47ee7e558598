/*
 * Loads the settings asset once, on first request, and passes on the speed multiplier.
 */
#include "data/B.h"

#include "core/save/C.h"
#include "engine/assets/RequiredAsset.h"

Settings& B::Settings()
{
    static ::Settings& settings = *RequiredAsset<::Settings>("Settings");
    return settings;
}

float B::SpeedInHourMultiplier()
{
    return C::valueSpeedCross;
}
