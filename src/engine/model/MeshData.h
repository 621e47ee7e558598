#pragma once

#include "engine/base/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// A vertex carries its own surface, so that a whole car or a whole block of a city is one draw call.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    /// sRGB and alpha.
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    /// How much the material's "_MainColor" tints this vertex: 255 on a car's paint, 0 on its glass and tyres.
    std::uint8_t paint = 0;
    /// Sun highlight, sky reflection and rim.
    std::uint8_t gloss = 0;
    /// Shines in its own colour at any hour.
    std::uint8_t glow = 0;
    /// Shines as the scene gets dark: windows, street lamps.
    std::uint8_t nightGlow = 0;
};

/// Triangles. For corners a, b, c, cross(b - a, c - a) points out of the front face.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// The share of a model that one material draws.
struct ModelPart {
    /// Asset path; empty for the standard lit material.
    std::string material;
    MeshData mesh;
};
