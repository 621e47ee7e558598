#pragma once

#include "engine/render/EffectBatch.h"
#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"

class CameraClearing;
class MaterialProperties;
class Sprite;

/// One mesh in one place. What it points to outlives the frame.
struct MeshInstance {
    const Mesh* mesh;
    const Mat4* matrix;
    Bounds bounds;
    const Material* material;
    std::span<const std::shared_ptr<Material>> overlays;
    const MaterialProperties* overrides = nullptr;
    std::optional<Color> paint;
    /// Below 1 it is seen through, whatever its materials.
    float opacity = 1;
    /// For a large mesh, the world boxes of the slices of all its sections in turn, if whoever places it keeps them;
    /// otherwise each list works them out from the matrix.
    std::span<const Bounds> sliceBounds;
};

/// Everything to be drawn from one point of view. It is reused from frame to frame, to keep its memory.
class DrawList {
public:
    enum class Purpose {
        Picture,
        Shadows,
        /// Draws a token triangle in every way that a mesh may come to be drawn.
        WarmUp
    };

    /// `newEye` is where distances of detail are measured from: the camera, also when the view is the sun's.
    void Reset(Purpose newPurpose, const Viewpoint& newView, const Lighting& newLighting, Vec3 newEye);
    /// Adds every enabled drawable in view.
    void AddScene();
    void AddMesh(const MeshInstance& instance);
    /// As far as detail goes: a camera that asks for less of it sees everything as further away.
    float DistanceFromEye(const Bounds& bounds) const;

    // In this order, with the sky between them.
    void DrawOpaque();
    void DrawBlended();

    Purpose purpose = Purpose::Picture;
    Viewpoint view;
    Lighting lighting;
    EffectBatch effects;
    /// The camera's, if it has one. Reset takes it away.
    const CameraClearing* clearing = nullptr;
    /// For a warm-up of a view that stays as it is, such as a menu's: its scenery is drawn as it is seen, and only
    /// what is small may move. Reset takes it away.
    bool isStill = false;

private:
    /// Draws whose states are equal go out as instances of one call.
    struct State {
        const Mesh::Section* section;
        const Material* material;
        const MaterialProperties* overrides;
        size_t firstIndex;
        size_t endIndex;
        unsigned variant;
        bool mirrored;

        Blend Blending() const;
        auto operator<=>(const State&) const = default;
    };

    struct Draw {
        State state;
        const Mat4* matrix;
        Vec4 paint;
        float distance;
        /// Its place in the list before sorting, which breaks ties: a stable sort would take memory every frame.
        std::uint32_t sequence;
        /// Whether its state blends: worked out once before sorting rather than at every comparison.
        bool blends;
    };

    /// The attributes in Shaders/Mesh.glsl.
    struct Instance {
        std::array<Vec4, 3> rows;
        Vec4 paint;
    };

    struct Batch {
        const Draw* first;
        int count;
    };

    /// What the sections of one instance share.
    struct Common {
        Draw draw;
        /// Its own, if it has one; otherwise each material's.
        std::optional<Vec4> paint;
        /// For a lit section of a small mesh drawn whole in the picture.
        unsigned lightVariant = 0;
    };

    void AddSection(const MeshInstance& instance, const Common& common, const Mesh::Section& section,
                    const Material& material);
    void AddSlices(const MeshInstance& instance, Draw draw);
    void AddEveryVariant(const MeshInstance& instance, Draw draw);
    void AddFaded(Draw draw, float opacity);
    float Tolerance(const MeshInstance& instance) const;
    unsigned LightVariant(const Bounds& bounds, bool receivesShadows) const;
    bool SpotMayReach(const MeshInstance& instance) const;
    void FormBatches();
    void DrawBatch(const Batch& batch) const;
    void BindInstances(const Batch& batch) const;

    Vec3 eye;
    std::vector<Draw> draws;
    /// For sorting the draws, kept for their memory.
    std::vector<std::uint32_t> order;
    std::vector<Draw> sorted;
    std::vector<Instance> instances;
    std::vector<Batch> opaque;
    std::vector<Batch> blended;
};
