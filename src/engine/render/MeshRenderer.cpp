/*
 * Turns a renderer's model or primitive, its materials and its object's pose into a MeshInstance,
 * and hands that to a draw list. The GL mesh, the world box and the slice boxes are worked out on
 * first use and kept; the object's pose version tells when the boxes are stale, and SetModel makes
 * all three be worked out anew. Submit decides from the list's purpose, the distance and the
 * opacity whether the instance goes in.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/CameraClearing.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

REFLECT(MeshRenderer, FIELDS(primitive, paint, castShadows, sceneryShadows, minDistance, maxDistance),
        OPTIONAL(model, material, overlays))

void MeshRenderer::SetModel(std::shared_ptr<Model> value)
{
    model = std::move(value);
    primitive = Primitive::None;
    mesh.reset();
    boundsVersion.reset();
    slicesVersion.reset();
}

void MeshRenderer::SetPrimitive(Primitive value)
{
    // SetModel resets the primitive to None, so the new value has to be stored after it.
    SetModel(nullptr);
    primitive = value;
}

void MeshRenderer::SetMesh(MeshData data)
{
    SetModel(std::make_shared<Model>(std::vector<ModelPart>{{"", std::move(data)}}));
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> value)
{
    // A different material ends the ownership, so that OwnMaterial copies again. The comparison
    // must come before the move empties `value`.
    ownsMaterial = ownsMaterial && value == material;
    material = std::move(value);
}

const std::shared_ptr<Material>& MeshRenderer::OwnMaterial()
{
    if (!std::exchange(ownsMaterial, true))
        material = SharedMaterial()->Copy();
    return material;
}

MeshRenderer::MaterialList MeshRenderer::Materials() const
{
    MaterialList list{SharedMaterial()};
    list.insert(list.end(), overlays.begin(), overlays.end());
    return list;
}

void MeshRenderer::SetMaterials(MaterialList list)
{
    SetMaterial(list.empty() ? nullptr : list.front());
    overlays.assign(list.begin() + (list.empty() ? 0 : 1), list.end());
}

const std::shared_ptr<Model>& MeshRenderer::ModelToDraw() const
{
    return model ? model : PrimitiveModel(primitive);
}

const Mesh* MeshRenderer::GetMesh() const
{
    if (!mesh && ModelToDraw())
        mesh = Mesh::Of(ModelToDraw());
    return mesh.get();
}

Bounds MeshRenderer::LocalBounds() const
{
    return ModelToDraw() ? ModelToDraw()->LocalBounds() : Bounds{};
}

Bounds MeshRenderer::WorldBounds() const
{
    if (boundsVersion != GetObject()->PoseVersion()) {
        boundsVersion = GetObject()->PoseVersion();
        worldBounds = LocalBounds().Transformed(GetObject()->WorldMatrix());
    }
    return worldBounds;
}

std::span<const Bounds> MeshRenderer::SliceBounds() const
{
    if (!GetMesh() || !mesh->IsLarge())
        return {};
    // The boxes lie in the order of the sections and their slices, so a section's `firstSlice`
    // indexes them. An unset version equals no number, which forces the first fill.
    if (slicesVersion != GetObject()->PoseVersion()) {
        slicesVersion = GetObject()->PoseVersion();
        sliceBounds.clear();
        for (const Mesh::Section& section : mesh->Sections())
            for (const Mesh::Slice& slice : section.slices)
                sliceBounds.push_back(slice.bounds.Transformed(GetObject()->WorldMatrix()));
    }
    return sliceBounds;
}

void MeshRenderer::Submit(DrawList& list) const
{
    if (!GetMesh() || (list.purpose == DrawList::Purpose::Shadows && mesh->IsLarge() && !sceneryShadows))
        return;
    MeshInstance instance = Instance();
    const float distance = list.DistanceFromEye(instance.bounds);
    // The near end counts and the far end does not: where one renderer ends at 50 and another
    // begins at 50, just the second is drawn at exactly 50.
    const bool inRange = distance >= minDistance && (maxDistance <= 0 || distance < maxDistance);
    const bool warmsUp = list.purpose == DrawList::Purpose::WarmUp;
    if (!inRange && !warmsUp)
        return;
    if (list.clearing && !warmsUp && !mesh->IsLarge())
        instance.opacity = list.clearing->OpacityOf(*GetObject(), instance.bounds);
    if (instance.opacity > 0)
        list.AddMesh(instance);
}

MeshInstance MeshRenderer::Instance() const
{
    // The instance points into this renderer and its object, so both must outlive its use.
    MeshInstance instance{
        GetMesh(), &GetObject()->WorldMatrix(), WorldBounds(), SharedMaterial().get(), overlays, &overrides, paint};
    instance.sliceBounds = SliceBounds();
    return instance;
}
