/*
 * Keeps a number within its range and shows it as a fill and a handle position. A press and a drag
 * both turn the pointer's place on the track into a value through OnDrag, and SetValue tells
 * listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"

REFLECT(Slider, FIELDS(value, minValue, maxValue, wholeNumbers, onValueChanged), OPTIONAL(fill, handle),
        HANDLERS(SetValue))

Slider::Slider()
{
    pressedScale = 1;
    greyWhenLocked = false;
}

void Slider::SetValue(float newValue)
{
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after rounding and clamping, so with whole numbers a move from 2 to 2.3 is silent.
    if (value == before)
        return;
    onValueChanged.Invoke(TextForm<float>::Format(value));
    OnValueChanged.SafeInvoke(value);
}

void Slider::SetValueWithoutNotify(float newValue)
{
    if (wholeNumbers)
        newValue = std::round(newValue);
    // Clamped after rounding, so the ends win: with a maximum of 2.5, 2.7 becomes 3 and then 2.5.
    value = std::isnan(newValue) ? minValue : Math::Clamp(newValue, minValue, maxValue);
    const float share = NormalizedValue();
    if (fill)
        fill->SetFillAmount(share);
    if (handle) {
        RectLayout& rect = *RectOf(handle);
        rect.SetAnchors({share, rect.AnchorMin().y}, {share, rect.AnchorMax().y});
    }
}

void Slider::SetMinValue(float newMin)
{
    minValue = newMin;
    // Even an unchanged value needs this, since its share of the range has moved.
    SetValue(value);
}

void Slider::SetMaxValue(float newMax)
{
    maxValue = newMax;
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    OnDrag(event);
}

bool Slider::WantsDrag(const PointerEvent&) const
{
    return AcceptsInput();
}

void Slider::OnDrag(const PointerEvent& event)
{
    // The handle's anchors are shares of its parent, so the pointer is measured there too.
    const Ref<Object> track = handle ? handle->Parent() : GetObject();
    const auto local = AcceptsInput() ? UiQuery::ScreenToLocal(*track, event.position) : std::nullopt;
    if (!local)
        return;
    const Rect span = RectOf(track)->LocalRect();
    SetValue(Math::Lerp(minValue, maxValue, Math::InverseLerp(span.min.x, span.max.x, local->x)));
}

void Slider::OnWake()
{
    SetValueWithoutNotify(value);
}
