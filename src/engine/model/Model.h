#pragma once

#include "engine/assets/Assets.h"
#include "engine/model/MeshData.h"

/// A shape described in a ".model" file (see docs/models.md), turned into triangles when it is first used.
class Model : public Asset {
public:
    static constexpr std::string_view Extension = ".model";
    static std::shared_ptr<Model> LoadAsset(const std::string& path);

    Model() = default;
    /// For geometry made at run time.
    explicit Model(std::vector<ModelPart> parts);

    /// One for each material, in order of first use. A broken file is logged as an error, once, and gives none.
    const std::vector<ModelPart>& Parts() const;
    const Bounds& LocalBounds() const;
    int TriangleCount() const;
    /// Frees the triangles of a model that can build them again. The bounds are kept.
    void ReleaseParts() const;
    /// The triangles serve only to make a mesh, and the bounds are kept: a model drawn again builds them anew.
    void Trim() const override { ReleaseParts(); }

private:
    void SetParts(std::vector<ModelPart> built) const;

    mutable std::vector<ModelPart> parts;
    mutable Bounds bounds{};
    mutable bool isBuilt = false;
    mutable bool hasBounds = false;
};
