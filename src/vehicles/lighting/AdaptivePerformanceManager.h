#pragma once

#include "engine/scene/Component.h"

struct PostProfile;

/// Fits the picture to the device when the game starts.
class AdaptivePerformanceManager : public Component {
    COMPONENT(AdaptivePerformanceManager, Component)

public:
    /// Switches the profile's bloom off.
    static void SetPostProcessingState(const std::shared_ptr<PostProfile>& profile);
    /// A desktop keeps the full look unless it is short of memory. 0 megabytes means that the system did not say.
    static void ApplyTier(int memoryMb, bool isMobile);

private:
    void OnStart() override;
};
