#pragma once

#include "engine/scene/Component.h"

class Rigidbody;
struct ColliderState;

/// A shape that blocks, or as a trigger only notices, what touches it. It belongs to the nearest Rigidbody at or above
/// its object; without one it is fixed scenery, which may still be moved through its object. Two colliders meet only
/// when one of them has a body, and two triggers never do. Sizes are local and follow the object's scale.
class Collider : public Component {
    COMPONENT(Collider, Component)

public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

    Ref<Rigidbody> AttachedBody() const;
    Bounds WorldBounds() const;
    /// The point itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;

    /// A contact takes the mean of its two sides' values.
    float friction = 0.6f;
    float bounciness = 0;

protected:
    /// Every shape is a box, possibly flat or a mere point, wrapped in a skin of some radius.
    struct Extents {
        Vec3 halfSize;
        float radius = 0;
    };

    void ShapeChanged();

private:
    friend struct ColliderState;

    virtual Extents ScaledExtents(Vec3 scale) const = 0;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 center;
    bool isTrigger = false;
    std::unique_ptr<ColliderState> state;
};

class BoxCollider : public Collider {
    COMPONENT(BoxCollider, Collider)

public:
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    Extents ScaledExtents(Vec3 scale) const override;

    Vec3 size{1};
};

class SphereCollider : public Collider {
    COMPONENT(SphereCollider, Collider)

public:
    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    Extents ScaledExtents(Vec3 scale) const override;

    float radius = 0.5f;
};

/// Stands along its object's y axis; the height includes both caps.
class CapsuleCollider : public Collider {
    COMPONENT(CapsuleCollider, Collider)

public:
    float Radius() const { return radius; }
    float Height() const { return height; }

private:
    Extents ScaledExtents(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;
};
