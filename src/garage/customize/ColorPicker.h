#pragma once

#include "engine/render/Bitmap.h"
#include "engine/ui/Pointer.h"

class Image;

/// The colour chart. Touching it and letting go each pick a colour; dragging in between only shows it on the car. A
/// touch that the window's losing the focus ends keeps the colour of its touch down.
class ColorPicker : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
    COMPONENT(ColorPicker, Component)

public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Event<Color> OnColorChanged;

private:
    void OnEnable() override;
    void OnDisable() override { isDraging = false; }
    /// Puts the cursor on the chart's colour nearest to the one that the car wears.
    void ShowCarColor();
    /// Moves the cursor there and takes the colour beneath it. False, and nothing changes, off the chart.
    bool PickColor(const PointerEvent& event);
    void PickColorAt(Vec2 position);

    Ref<Image> ColorChart;
    Ref<Object> CursorRect;

    Bitmap pixels;
    Color targetColor;
    bool isDraging = false;
};
