/*
 * Reads and writes an object's opacity, with one helper choosing the place for both, so that a
 * value set here is read back from where it went. Even reading can add a group.
 */
#include "engine/tween/Opacity.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace {

Ref<Graphic> UngroupedGraphic(const Object& object)
{
    return object.GetComponent<CanvasGroup>() ? nullptr : object.GetComponent<Graphic>();
}

} // namespace

float OpacityOf(Object& object)
{
    const auto graphic = UngroupedGraphic(object);
    return graphic ? graphic->Alpha() : object.GetOrAddComponent<CanvasGroup>()->Alpha();
}

void SetOpacity(Object& object, float alpha)
{
    if (const auto graphic = UngroupedGraphic(object))
        graphic->SetAlpha(alpha);
    else
        object.GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
}
