/*
 * Holds an object at a target's centre by placing it again late in each frame.
 */
#include "menu/widgets/Pinned.h"

#include "engine/ui/RectLayout.h"

REFLECT(Pinned)

void Pinned::To(Ref<Object> object, Ref<Object> target, Vec3 offset)
{
    Pinned& pin = *object->GetOrAddComponent<Pinned>();
    pin.target = std::move(target);
    pin.offset = offset;
    // Placed at once, so it need not wait for the next late frame. Calling To again just moves the
    // same pin to a new target.
    pin.OnLateFrame();
}

void Pinned::OnLateFrame()
{
    if (target)
        GetObject()->SetLocalPosition(GetObject()->Parent()->InverseTransformPoint(RectOf(target)->WorldCenter()) +
                                      offset);
}
