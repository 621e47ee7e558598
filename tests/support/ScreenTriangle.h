#pragma once

#include "engine/render/Gl.h"

/// One triangle over the whole view, uploaded in the current context: the smallest draw there is.
struct ScreenTriangle {
    ScreenTriangle();

    const VertexLayout layout;
    TriangleBuffer buffer;
};
