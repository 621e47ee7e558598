#include "vehicles/looks/FakeShadowProjection.h"

#include "engine/render/Drawable.h"
#include "vehicles/physics/CarController.h"

REFLECT(FakeShadowProjection, FIELDS(CalculateFakeProjection))

namespace {

constexpr float Lift = 0.2f;

} // namespace

void FakeShadowProjection::OnStart()
{
    if (!CalculateFakeProjection) {
        SetEnabled(false);
        return;
    }
    if (const Ref<CarController> car = GetComponentInParent<CarController>()) {
        car->ShadowPlane = GetObject();
        // A hidden shadow, such as a ghost's, has no frames in which to notice that its car is gone.
        car->OnDisabledOrDestroyed.Add(this, [this] { SetActive(true); });
    }
    patch = GetComponent<Drawable>();
    _StartOffset = GetObject()->LocalPosition() + Axis::Up * Lift;
    _ParentTransform = GetObject()->Parent();
    GetObject()->SetParent(nullptr);
}

// Late, because the garage moves its car by tweens.
void FakeShadowProjection::OnLateFrame()
{
    if (patch)
        patch->SetEnabled(_ParentTransform && _ParentTransform->IsActiveInHierarchy());
    if (!_ParentTransform) {
        Destroy(GetObject());
        return;
    }
    const Vec3 car = _ParentTransform->Position();
    const Vec3 nose = _ParentTransform->Forward();
    GetObject()->SetPose(Vec3{car.x, 0, car.z} + _StartOffset, Math::LookRotation({nose.x, 0, nose.z}));
}
