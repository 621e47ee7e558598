#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

class Mesh;
class Model;
struct MeshData;
struct MeshInstance;

/// Shapes of size 1 around the origin, for when a model would be too much. A plane faces up and a quad faces -z.
enum class Primitive { None, Plane, Quad, Sphere, Cube };

/// Draws a model. Renderers that share a model and a material are drawn together, whatever their "_MainColor".
class MeshRenderer : public Drawable {
    COMPONENT(MeshRenderer, Drawable)
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    bool castShadows = true;
    /// A model the size of a building casts only with this too: a street of them would put the whole road in shade.
    bool sceneryShadows = false;
    /// It is not drawn from further away than this; 0 means no limit.
    float maxDistance = 0;
    /// Nor from nearer than this: a plain model with `minDistance` takes over from a fine one with `maxDistance`.
    float minDistance = 0;

    const std::shared_ptr<Model>& GetModel() const { return model; }
    void SetModel(std::shared_ptr<Model> value);
    void SetPrimitive(Primitive value);
    void SetMesh(MeshData data);

    /// The first material. It draws the parts of the model that name no material of their own.
    const std::shared_ptr<Material>& SharedMaterial() const { return material ? material : Material::Standard(); }
    void SetMaterial(std::shared_ptr<Material> value);
    /// The first material, replaced by a copy for this renderer alone when first asked for.
    const std::shared_ptr<Material>& OwnMaterial();
    /// The first material, then those that are drawn over the same surface again.
    MaterialList Materials() const;
    /// An empty list leaves the standard material.
    void SetMaterials(MaterialList list);

    /// Values that win over those of all its materials: `Overrides().SetColor("_MainColor", red)`.
    MaterialProperties& Overrides() { return overrides; }
    const MaterialProperties& Overrides() const { return overrides; }

    bool MayCastShadows() const override { return castShadows; }
    Bounds LocalBounds() const;
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    /// For the renderer; it needs GL and something to draw.
    MeshInstance Instance() const;

private:
    const Mesh* GetMesh() const;
    /// For a large mesh, the world boxes of its slices. Scenery stays where it was placed, so they are worked out when
    /// it moves rather than by every list of every frame.
    std::span<const Bounds> SliceBounds() const;
    const std::shared_ptr<Model>& ModelToDraw() const;

    std::shared_ptr<Model> model;
    Primitive primitive = Primitive::None;
    std::shared_ptr<Material> material;
    MaterialList overlays;
    /// Markup's way to give "_MainColor"; an override wins over it.
    std::optional<Color> paint;

    MaterialProperties overrides;
    bool ownsMaterial = false;
    mutable std::shared_ptr<Mesh> mesh;
    mutable Bounds worldBounds;
    mutable std::optional<unsigned> boundsVersion;
    mutable std::vector<Bounds> sliceBounds;
    mutable std::optional<unsigned> slicesVersion;
};
