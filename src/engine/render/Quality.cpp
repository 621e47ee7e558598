/*
 * Decides whether drawing takes the cheaper ways, and reports the system's memory.
 */
#include "engine/render/Quality.h"

#include "engine/render/Display.h"

#include <SDL_cpuinfo.h>

// Only presence counts: even "0" sets it.
bool Quality::fullOnSoftware = std::getenv("FIVELANE_FULL_QUALITY") != nullptr;

bool Quality::Economises()
{
    return Display::IsSoftware() && !fullOnSoftware;
}

int Quality::SystemMemoryMb()
{
    return SDL_GetSystemRAM();
}
