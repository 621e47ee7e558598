#pragma once

#include "engine/model/Shape.h"

/// The shapes of a model file, each made from its element's own attributes. `isMirrored` says that the shape will be
/// reflected, which lettering undoes.
namespace Shapes {

Shape Box(ModelElement& element);
Shape Quad(ModelElement& element);
Shape Flat(ModelElement& element, bool isMirrored);
Shape Extrude(ModelElement& element, bool isMirrored);

Shape Cylinder(ModelElement& element);
Shape Sphere(ModelElement& element);
Shape Lathe(ModelElement& element);
Shape Tube(ModelElement& element);

Shape Loft(ModelElement& element);

} // namespace Shapes
