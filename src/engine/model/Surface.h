#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string>

class ModelElement;

/// How the faces of a shape look. The shares are those of a Vertex, as 0..1.
struct Surface {
    Color color;
    /// When set, the colour runs from `color` at the shape's foot to this at its top.
    std::optional<Color> topColor;
    float paint = 0;
    float gloss = 0;
    float glow = 0;
    float nightGlow = 0;
    /// Metres to one repeat of the material's texture; 0 keeps the shape's own coordinates.
    float tile = 0;
    bool twoSided = false;
    std::string material;

    /// Takes on the element's named surface, if it has one, and then its surface attributes.
    void Read(ModelElement& element);
};
