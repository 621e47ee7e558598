#pragma once

#include "engine/model/MeshData.h"
#include "engine/model/Shape.h"

#include <map>

/// What an element of a model hands down to those inside it.
struct ShapeStyle {
    /// From the element's space to the model's.
    Mat4 transform{1};
    Surface surface;
    /// Walls darken toward the ground: from this height, by this share at y = 0.
    Vec2 shade;
    /// The name by which decals and cuts find the shape.
    std::string id;
    /// Takes decals, but is not drawn.
    bool isHidden = false;

    bool IsMirrored() const { return glm::determinant(transform) < 0; }
};

/// The shapes of a model while it is being built.
class Geometry {
public:
    struct Piece {
        Shape shape;
        ShapeStyle style;
        /// Kept from before any cut, so that a gradient stays where it was.
        Bounds extent;
    };

    void Add(Shape shape, const ShapeStyle& style);
    /// Good until the next Add.
    std::vector<Piece*> Find(std::string_view id);
    /// Colours the shapes and merges them into one mesh for each material.
    std::vector<ModelPart> Bake() const;

private:
    std::vector<Piece> pieces;
    std::multimap<std::string, size_t, std::less<>> named;
};

/// Carries corners from one space to another.
struct CornerTransform {
    explicit CornerTransform(const Mat4& matrix);
    Corner operator()(const Corner& corner) const;

    Mat4 points;
    glm::mat3 normals;
};
