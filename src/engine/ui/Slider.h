#pragma once

#include "engine/scene/Calls.h"
#include "engine/ui/Control.h"

class Image;

/// A value between two ends, left to right. One that is not interactable is a progress bar.
class Slider : public Control, public DragHandler {
    COMPONENT(Slider, Control)
public:
    Slider();

    Event<float> OnValueChanged;

    float Value() const { return value; }
    /// Clamped, with not-a-number as the minimum. Listeners hear of it only when the value changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const { return Math::InverseLerp(minValue, maxValue, value); }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetMinValue(float newMin);
    void SetMaxValue(float newMax);
    Ref<Image> FillImage() const { return fill; }

    void OnPointerDown(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnWake() override;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;
    /// Travels across its parent.
    Ref<Object> handle;
    Calls onValueChanged;
};
