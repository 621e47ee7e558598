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
    if (event.hit.Get() != ColorChart->GetObject())
        return false;
    PickColorAt(event.position);
    return true;
}

void ColorPicker::PickColorAt(Vec2 position)
{
    if (pixels.IsEmpty())
        pixels = ColorChart->GetSprite()->Rasterize(1);

    const Object* chart = ColorChart->GetObject();
    const Vec3 point{position, 0};
    CursorRect->SetPosition(point);
    const Rect rect = ColorChart->Layout().LocalRect();
    const Vec2 share = (Vec2{chart->InverseTransformPoint(point)} - rect.min) / (rect.max - rect.min);
    targetColor = pixels.ColorAt(PixelAt(share.x, pixels.width), PixelAt(1 - share.y, pixels.height));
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
    if (event.cancelled) {
        // Only the touch down picked a colour, and stored it: the cursor and the car go back to that.
        PickColorAt(event.pressPosition);
        ShownCar::DressAsStored();
        return;
    }
    PickColor(event);
    OnColorChanged.SafeInvoke(targetColor);
}
