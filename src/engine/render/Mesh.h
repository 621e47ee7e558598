#pragma once

#include "engine/model/Model.h"
#include "engine/render/Gl.h"

class Material;
enum class Primitive;

/// A model as GL draws it. It needs GL.
class Mesh {
public:
    /// A run of triangles along z, which can be left out when it is not in view.
    struct Slice {
        Bounds bounds;
        size_t firstIndex;
        size_t endIndex;
    };

    /// What one draw call draws.
    struct Section {
        /// Null for the renderer's own.
        std::shared_ptr<Material> material;
        std::shared_ptr<TriangleBuffer> buffer;
        bool glossy;
        /// One, unless the mesh is large.
        std::vector<Slice> slices;
    };

    /// The same mesh for as long as the model lives.
    static std::shared_ptr<Mesh> Of(const std::shared_ptr<Model>& model);

    explicit Mesh(const Model& model);

    const std::vector<Section>& Sections() const { return sections; }
    /// Scenery, rather than a car or a prop.
    bool IsLarge() const { return large; }
    bool HasPaint() const { return painted; }

private:
    void AddPart(const ModelPart& part);

    std::vector<Section> sections;
    bool large;
    bool painted = false;
};

/// Null for Primitive::None.
const std::shared_ptr<Model>& PrimitiveModel(Primitive primitive);
