#include "garage/customize/ColorPicker.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "garage/ShownCar.h"
#include "vehicles/physics/CarController.h"

REFLECT(ColorPicker, FIELDS(ColorChart, CursorRect))

namespace {

int PixelAt(float share, int length)
{
    return std::clamp(int(share * float(length)), 0, length - 1);
}

} // namespace

bool ColorPicker::PickColor(const PointerEvent& event)
{
    const Object* chart = ColorChart->GetObject();
    if (event.hit.Get() != chart)
        return false;
    if (pixels.IsEmpty())
        pixels = ColorChart->GetSprite()->Rasterize(1);

    const Vec3 point{event.position, 0};
    CursorRect->SetPosition(point);
    const Rect rect = ColorChart->Layout().LocalRect();
    const Vec2 share = (Vec2{chart->InverseTransformPoint(point)} - rect.min) / (rect.max - rect.min);
    targetColor = pixels.ColorAt(PixelAt(share.x, pixels.width), PixelAt(1 - share.y, pixels.height));
    return true;
}

void ColorPicker::OnPointerDown(const PointerEvent& event)
{
    isDraging = PickColor(event);
    if (isDraging)
        OnColorChanged.SafeInvoke(targetColor);
}

void ColorPicker::OnDrag(const PointerEvent& event)
{
    if (isDraging && PickColor(event))
        ShownCar::Controller()->BaseView->Overrides().SetColor("_MainColor", targetColor);
}

void ColorPicker::OnPointerUp(const PointerEvent& event)
{
    if (!std::exchange(isDraging, false))
        return;
    PickColor(event);
    OnColorChanged.SafeInvoke(targetColor);
}
