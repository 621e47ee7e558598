#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Shows one object by itself, for those who make models and effects.
class Showcase {
public:
    /// Adds a camera that frames the object, and a floor beneath it. At yaw 0 the camera looks along +z, so it sees a
    /// car's tail; a positive pitch looks down. `zoom` above 1 moves in. The light is Environment::Sky's.
    static Ref<Camera> Frame(Object& object, float yaw = 145, float pitch = 14, float zoom = 1);

    /// Around all its meshes that are not hidden; a small box at its position when it has none.
    static Bounds BoundsOf(const Object& object);
};
