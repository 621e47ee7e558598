/*
 * Holds a model's triangles and bounds, and builds them from its file when they are first asked
 * for. Parts does the building, the other queries go through it, and after ReleaseParts the next
 * call to it builds again.
 */
#include "engine/model/Model.h"

#include "engine/base/Log.h"
#include "engine/model/ModelBuilder.h"

std::shared_ptr<Model> Model::LoadAsset(const std::string& path)
{
    std::shared_ptr<Model> model;
    Guarded(path, [&] {
        if (ModelBuilder::Exists(path))
            model = std::make_shared<Model>();
    });
    return model;
}

Model::Model(std::vector<ModelPart> parts)
{
    SetParts(std::move(parts));
}

const std::vector<ModelPart>& Model::Parts() const
{
    if (!isBuilt && !AssetPath().empty()) {
        // Set before building, so that a file that fails is not tried again at every call.
        isBuilt = true;
        Log::Debug("building the model {}", AssetPath());
        Guarded(AssetPath(), [this] { SetParts(ModelBuilder::Build(AssetPath())); });
    }
    return parts;
}

const Bounds& Model::LocalBounds() const
{
    // Bounds outlast the triangles, so asking for them after a release builds nothing.
    if (!hasBounds)
        Parts();
    return bounds;
}

int Model::TriangleCount() const
{
    size_t corners = 0;
    for (const ModelPart& part : Parts())
        corners += part.mesh.indices.size();
    return int(corners / 3);
}

void Model::ReleaseParts() const
{
    // A model without a path could not be built again. One whose file gave no parts stays marked
    // as built.
    if (AssetPath().empty() || parts.empty())
        return;
    parts.clear();
    isBuilt = false;
}

void Model::SetParts(std::vector<ModelPart> built) const
{
    parts = std::move(built);
    isBuilt = hasBounds = true;
    // The first vertex starts the bounds; growing them from zero would always take in the origin.
    bool isFirst = true;
    for (const ModelPart& part : parts)
        for (const Vertex& vertex : part.mesh.vertices) {
            bounds = isFirst ? Bounds{vertex.position, vertex.position}
                             : Bounds{glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
            isFirst = false;
        }
}
