#pragma once

#include "engine/ui/LayoutGroup.h"

/// Children one after another, each at its own size unless told otherwise.
class LineLayout : public LayoutGroup {
    COMPONENT(LineLayout, LayoutGroup)
public:
    float spacing = 0;
    /// The children share the length equally.
    bool expand = false;
    /// The children take the whole breadth.
    bool stretch = false;

private:
    /// 0 for x, 1 for y.
    virtual int MainAxis() const = 0;
    Vec2 Measure(const Cells& cells, Vec2 room) const override;
    void Place(const Cells& cells, Rect area) const override;
};

/// Left to right.
class HorizontalLayout final : public LineLayout {
    COMPONENT(HorizontalLayout, LineLayout)
    int MainAxis() const override { return 0; }
};

/// Top to bottom.
class VerticalLayout final : public LineLayout {
    COMPONENT(VerticalLayout, LineLayout)
    int MainAxis() const override { return 1; }
};
