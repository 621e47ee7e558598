#pragma once

#include "engine/render/Environment.h"

class Camera;
class RenderTarget;

/// Brings a camera's picture to the display: smoothed, scaled and through its PostEffect. When none of that is needed
/// the world is drawn straight onto the display.
class PostPass {
public:
    explicit PostPass(const Camera& camera);

    /// Binds the target that the world is to be drawn into.
    void Begin() const;
    /// Leaves the display bound.
    void End() const;
    /// Makes End use each effect, so that its shaders are ready.
    void TurnAllOn();

private:
    bool IsDirect() const;
    bool NeedsBlurredCopy() const { return blur > 0 || profile.bloom > 0; }
    bool Grades() const;
    bool BlursMotion() const;
    std::string Features() const;
    bool BlurIsMade() const;
    void Compose(const RenderTarget& scene) const;
    void DrawStreaks() const;

    glm::ivec2 size;
    bool isScaled = false;
    bool multisamples = false;
    bool filtersEdges = false;
    const Material* material = nullptr;
    PostProfile profile;
    float blur = 0;
    /// 0..1.
    float rush = 0;
};
