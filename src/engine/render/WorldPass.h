#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Lighting.h"

class Camera;
class MeshRenderer;

/// Draws the world as one camera sees it.
class WorldPass {
public:
    /// Draws the camera's shadow map, which leaves another target bound.
    explicit WorldPass(const Camera& camera);

    /// Into the bound target.
    void Draw() const;
    /// Draws a token of each mesh, since drivers finish compiling a shader only when it is used. Out of motion, nothing
    /// comes between the camera and what it looks at.
    void WarmUp(const std::vector<Ref<MeshRenderer>>& renderers, bool inMotion = true) const;
    /// Frees the shadow map, which the next pass that casts shadows makes again.
    static void LetGoOfShadowMap();

private:
    void DrawShadowMap();
    void Clear() const;
    void DrawSky() const;

    const Camera& camera;
    Viewpoint view;
    Lighting lighting;
};
