#pragma once

#include "engine/model/MeshData.h"

/// Draws the corners within each cell of a grid together, and drops the triangles that this flattens. Every corner
/// keeps its own colour and normal, so from afar the mesh looks the same.
MeshData Simplified(const MeshData& mesh, float cellSize);
