#pragma once

#include "engine/model/Geometry.h"

/// Flat figures thrown from one side onto shapes that are already there.
namespace Projection {

/// A film that follows the target: a lamp, a stripe, a number.
Shape Decal(ModelElement& element, const ShapeStyle& style, Geometry& geometry);
/// Carves the target down to a flat floor, and returns the lining of the hollow: a wheel arch, an intake, a doorway.
Shape Cut(ModelElement& element, const ShapeStyle& style, Geometry& geometry);

} // namespace Projection
