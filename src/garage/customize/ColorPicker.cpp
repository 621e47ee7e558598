/*
 * Reads the colour under the finger from the chart and keeps the cursor there. The chart is
 * rasterized on first need, and the bitmap serves both ways: from a position to a colour when
 * picking, and from the car's colour to the nearest pixel when the picker is enabled. Touch down
 * and release send the colour through OnColorChanged, while a drag writes it only to the body's
 * overrides. A drag or release counts only if its touch began on the chart.
 */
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
    // A share of 1 would land one past the last pixel. With a length of 200, 0.5 gives 100 and 1
    // is held at 199.
    return std::clamp(int(share * float(length)), 0, length - 1);
}

float Distance(Color a, Color b)
{
    // This is the squared distance, without alpha; the root is not needed to find the smallest.
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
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
    // The share grows upwards but the bitmap's rows count from the top, so y is turned round: a
    // quarter of the way up reads the row at 0.75 of the height.
    targetColor = pixels.ColorAt(PixelAt(share.x, pixels.width), PixelAt(1 - share.y, pixels.height));
}

void ColorPicker::OnEnable()
{
    ShowCarColor();
}

void ColorPicker::ShowCarColor()
{
    const Ref<CarController> car = ShownCar::Controller();
    if (!car || !car->BaseView)
        return;
    const MeshRenderer& body = *car->BaseView;
    // An override hides the material's own colour, so it is read first.
    const auto& paint = body.Overrides().Has("_MainColor") ? body.Overrides() : *body.SharedMaterial();
    const Color worn = paint.GetColor("_MainColor");
    if (pixels.IsEmpty())
        pixels = ColorChart->GetSprite()->Rasterize(1);
    if (pixels.IsEmpty())
        return;

    // Every other pixel is near enough, and a quarter of the work.
    Vec2 nearest{};
    float best = std::numeric_limits<float>::max();
    for (int y = 0; y < pixels.height; y += 2)
        for (int x = 0; x < pixels.width; x += 2)
            if (const float distance = Distance(pixels.ColorAt(x, y), worn); distance < best) {
                best = distance;
                // The half aims at the pixel's centre: x = 50 in a width of 200 gives 0.2525. y is
                // turned back to grow upwards, the reverse of PickColorAt.
                nearest = {(float(x) + 0.5f) / float(pixels.width), 1 - (float(y) + 0.5f) / float(pixels.height)};
            }
    const Rect rect = ColorChart->Layout().LocalRect();
    const Vec2 local = rect.min + (rect.max - rect.min) * nearest;
    CursorRect->SetPosition(ColorChart->GetObject()->TransformPoint(Vec3{local, 0}));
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
    // The flag is cleared before anything else, so a cancelled touch ends the drag as well.
    if (!std::exchange(isDraging, false))
        return;
    if (event.cancelled) {
        // Only the touch down picked a colour, and stored it: the cursor and the car go back to that.
        PickColorAt(event.pressPosition);
        ShownCar::DressAsStored();
        return;
    }
    // Let go off the chart, this changes nothing, and the last colour picked on the chart is sent.
    PickColor(event);
    OnColorChanged.SafeInvoke(targetColor);
}
