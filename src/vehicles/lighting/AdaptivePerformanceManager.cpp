/*
 * Sets up the frame rate at the start, then chooses shadows, post-processing, render scale and
 * anti-aliasing from the memory size and whether the device is mobile.
 */
#include "vehicles/lighting/AdaptivePerformanceManager.h"

#include "core/settings/FrameRateController.h"
#include "engine/device/Device.h"
#include "engine/render/Environment.h"
#include "engine/render/Quality.h"
#include "vehicles/lighting/MobilePostTelressor.h"

REFLECT(AdaptivePerformanceManager)

namespace {

constexpr int PostProcessingMb = 3072;

struct Tier {
    int leastMb;
    float renderScale;
};
// Sorted from most memory to least, because the search takes the first row that fits: 4096 skips
// 6144 and gets 0.7. A size of 0 fits no row and leaves the scale alone.
constexpr Tier Tiers[] = {{6144, 0.8f}, {PostProcessingMb, 0.7f}, {2048, 0.65f}, {1, 0.5f}};

} // namespace

void AdaptivePerformanceManager::OnStart()
{
    FrameRateController::InitFrameRate();
    ApplyTier(Quality::SystemMemoryMb(), Device::IsMobile());
}

void AdaptivePerformanceManager::ApplyTier(int memoryMb, bool isMobile)
{
    const bool ample = memoryMb >= PostProcessingMb;
    if (ample && !isMobile) {
        Quality::shadows = ShadowQuality::Soft;
        return;
    }
    // An unknown size of 0 counts as short of memory here, so post-processing still goes off.
    if (const Ref<MobilePostTelressor> post = MobilePostTelressor::Instance(); post && !ample)
        post->DisablePostProcessing();
    const Tier* tier = std::ranges::find_if(Tiers, [&](const Tier& next) { return memoryMb >= next.leastMb; });
    if (tier != std::end(Tiers)) {
        Quality::renderScale = tier->renderScale;
        Quality::antiAliasing = false;
    }
}

void AdaptivePerformanceManager::SetPostProcessingState(const std::shared_ptr<PostProfile>& profile)
{
    if (profile)
        profile->bloom = 0;
}
