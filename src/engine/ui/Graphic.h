#pragma once

#include "engine/ui/RectLayout.h"

class Painter;

/// Something drawn in its object's rectangle. Later siblings are drawn over earlier ones, children over parents.
class Graphic : public Component {
    COMPONENT(Graphic, Component)
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    RectLayout& Layout() const;
    virtual void Paint(Painter& painter) = 0;

    /// It stops presses, even when fully transparent, and hands them to the nearest handler at or above it.
    bool raycastTarget = true;
    /// Multiplies the colour towards the bottom edge.
    Color gradient;

private:
    Color color;
    mutable Ref<RectLayout> layout;
};
