#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ScreenPlane.h"

class Canvas;
class Control;
class Graphic;

/// One shown graphic or control, with all that its ancestors do to it. Its pointers hold until game code next runs.
struct UiItem {
    enum class Kind {
        Graphic,
        /// A control's own rectangle, beneath its children.
        ControlArea,
        /// Over the control's children.
        KeyHint
    };

    Kind kind = Kind::Graphic;
    Object* object = nullptr;
    Graphic* graphic = nullptr;
    Control* control = nullptr;
    Canvas* root = nullptr;
    Rect rect;
    ScreenPlane plane;
    /// In screen pixels.
    std::optional<Rect> mask;
    int order = 0;
    float alpha = 1;
    bool grey = false;
    bool blocksRaycasts = true;
};

namespace UiItems {

enum class Purpose {
    /// Controls keep their full size, so that a finger at the edge of one does not slip off as it gives.
    Query,
    DrawOverlay,
    DrawWorld
};

/// In drawing order.
std::vector<UiItem> Collect(Purpose purpose);

} // namespace UiItems
