/*
 * Sorts devices into two classes by graphics memory: from 1024 MB up they get 20 pixel lights and
 * hard shadows, below that 3 lights and no shadows.
 */
#include "core/settings/PerformanceManager.h"

#include "engine/render/Quality.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr int AmpleMemoryMb = 1024;
constexpr int FewLights = 3;
constexpr int ManyLights = 20;

} // namespace

REFLECT(PerformanceManager)

void PerformanceManager::ApplyQuality(int graphicsMemoryMb)
{
    const bool ample = graphicsMemoryMb >= AmpleMemoryMb;
    Quality::pixelLightCount = ample ? ManyLights : FewLights;
    Quality::shadows = ample ? ShadowQuality::Hard : ShadowQuality::Off;
}

void PerformanceManager::OnWake()
{
    Scenes::KeepAcrossScenes(*GetObject());
    // The exchange tests and sets the mark in one step, so a component that wakes later leaves the
    // quality alone.
    if (!std::exchange(chosen, true))
        ApplyQuality(Quality::GraphicsMemoryMb());
}
