/*
 * Builds a triangle of three corners with four floats each, 16 bytes a corner; the layout is
 * declared first because the buffer is built from it.
 */
#include "support/ScreenTriangle.h"

#include <array>
#include <cstdint>

ScreenTriangle::ScreenTriangle() : layout(16, {{4, GL_FLOAT, 0}}), buffer(layout)
{
    const std::array<float, 12> corners{-1, -1, 0, 1, 1, -1, 0, 1, 0, 1, 0, 1};
    const std::array<std::uint32_t, 3> indices{0, 1, 2};
    buffer.Upload(corners.data(), 3, indices);
}
