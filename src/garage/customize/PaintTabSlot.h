#pragma once

#include "garage/customize/TabSlot.h"

class Label;
struct CarColor;

/// One colour of the paint panel, or its way to the colour chart.
class PaintTabSlot : public TabSlot {
    COMPONENT(PaintTabSlot, TabSlot)

public:
    void Set(const CarColor& carColor);
    void SetAsColorPicker();
    void HandlePressed() { OnPressedPaintTabSlot.SafeInvoke(this); }

    Event<Ref<PaintTabSlot>> OnPressedPaintTabSlot;

private:
    Ref<Image> main;
    Ref<Label> colorName;
    Ref<Object> colorPickerBG;
};
