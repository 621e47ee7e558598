#pragma once

#include "engine/model/Model.h"
#include "engine/render/Gl.h"
#include "engine/render/Viewpoint.h"

class Material;
enum class Primitive;

/// A model as GL draws it. It needs GL.
class Mesh {
public:
    /// Drawing this many triangles in vain costs about as much as a draw call of their own.
    static constexpr size_t TrianglesWorthACall = 150;

    /// A run of triangles in one stretch along z and one band across x, which can be left out when it is not in view.
    /// In a large mesh the faces that lean forward have slices of their own, which the camera ahead sees from behind
    /// and the mirror from the front, so that a slice whose faces all turn away can be left out as well.
    struct Slice {
        Bounds bounds;
        /// Around the faces' outward normals, in the model's space.
        Bounds normals;
        size_t firstIndex;
        size_t endIndex;

        /// Whether every face is seen from behind, and so culled, from `eye`, which EyeIn gives. Only a material
        /// that culls back faces may leave such a slice out.
        bool IsTurnedAwayFrom(Vec4 eye) const;
    };

    /// Where `view` sees a mesh from, in the space of the mesh that `matrix` places: a point, or for a view without
    /// perspective the way toward it, with w = 0. A face turns the same way to it there as it does in the world.
    static Vec4 EyeIn(const Viewpoint& view, const Mat4& matrix);

    /// What one draw call draws.
    struct Section {
        /// Null for the renderer's own.
        std::shared_ptr<Material> material;
        std::shared_ptr<TriangleBuffer> buffer;
        bool glossy;
        /// One, unless the mesh is large.
        std::vector<Slice> slices;
        /// How many slices the sections before it have, so that a renderer can keep something for each slice.
        size_t firstSlice = 0;
    };

    /// One mesh serves all who draw a model.
    static std::shared_ptr<Mesh> Of(const std::shared_ptr<Model>& model);
    /// Between frames: frees those that nobody holds, such as another city's.
    static void ReleaseUnused();

    explicit Mesh(const Model& model);

    /// With fewer triangles when its corners may be off by `tolerance`, in the model's units.
    const std::vector<Section>& Sections(float tolerance = 0) const;
    /// Scenery, rather than a car or a prop. It has the same sections at any tolerance.
    bool IsLarge() const { return large; }
    bool HasCoarserLevels() const { return levels.size() > 1; }
    bool HasPaint() const { return painted; }

private:
    struct Level {
        float tolerance;
        std::vector<Section> sections;
    };

    void AddLevel(float tolerance, const std::vector<ModelPart>& parts);
    void AddCoarserLevels(const Model& model);
    void AddPart(const ModelPart& part, std::vector<Section>& sections);

    /// From the finest.
    std::vector<Level> levels;
    bool large;
    bool painted = false;
};

/// Null for Primitive::None.
const std::shared_ptr<Model>& PrimitiveModel(Primitive primitive);
