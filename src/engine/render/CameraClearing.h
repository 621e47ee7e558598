#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// Keeps the view of the camera beside it clear: a mesh fades out as it nears a level line that runs ahead from the
/// lens. Scenery does not, and the mesh still casts its shadow.
class CameraClearing : public Component {
    COMPONENT(CameraClearing, Component)

public:
    /// 1 for what is out of the way, 0 for what is not to be drawn.
    float OpacityOf(const Object& object, const Bounds& bounds) const;
    /// The same for a canvas in the world, which goes by its distance ahead, and by its car's place beside the lens.
    float OpacityOfSign(const Object& sign) const;

    /// What the camera is there to show. It never fades, and without it nothing does.
    Ref<Object> subject;
    /// Of the line, in metres.
    float length = 6;
    /// The distances from the line at which a mesh is gone, and at which it is whole.
    float innerRadius = 0.6f;
    float outerRadius = 2.6f;
    /// A sign is whole from this far ahead on, and gone at half of it.
    float signDepth = 8;
    /// What stands on `besideLayers` beside the lens, its middle within `besideReach` of its line, is whole only from
    /// `besideDepth` ahead on, and gone `besideFade` nearer: seen from so close, at the side of a wide screen, it would
    /// fill that side. A depth of 0 turns it off. Both distances hold for what stands `besideLane` aside or nearer, and
    /// grow with its distance aside beyond that; a lane of 0 keeps them as they are.
    float besideDepth = 0;
    float besideFade = 2;
    float besideReach = 7;
    float besideLane = 0;
    LayerMask besideLayers;

private:
    Vec3 Ahead() const;
    float OpacityBeside(const Object& object) const;
};
