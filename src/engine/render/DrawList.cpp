#include "engine/render/DrawList.h"

#include "engine/render/Display.h"
#include "engine/render/Drawable.h"
#include "engine/render/DrawableIndex.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialShader.h"
#include "engine/render/Precompile.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace {

constexpr std::string_view PaintProperty = "_MainColor";
constexpr std::string_view TextureProperty = "_MainTex";
constexpr GLuint FirstInstanceAttribute = 5;
/// Scenery is drawn after the things that stand in it, which hide some of it.
constexpr float SceneryDistanceBias = 40;

/// Software GL places triangles on this thread and fills them on others, which begin only when it is flushed.
constexpr int TrianglesInAHandOver = 10000;

/// How many pixels a simplified mesh may be off.
constexpr float PixelTolerance = 0.8f;
constexpr float RoughShadowTolerance = 2.2f;

/// Software GL casts shadows from rough shapes, which would blotch the fine ones that they stand for.
bool ReceivesShadows(const MeshInstance& instance)
{
    constexpr float Flat = 0.1f;
    const Vec3 size = instance.bounds.Size();
    return !Quality::Economises() || !instance.mesh->HasCoarserLevels() || size.y < glm::length(size) * Flat;
}

StreamBuffer& InstanceBuffer()
{
    static StreamBuffer buffer(GL_ARRAY_BUFFER);
    return buffer;
}

bool IsLit(const Material& material)
{
    return material.shader == "Lit";
}

unsigned ShadowVariant()
{
    const bool soft = Quality::shadows == ShadowQuality::Soft && !Quality::Economises();
    return soft ? Variant::Shadows | Variant::SoftShadows : Variant::Shadows;
}

/// The instance's own paint, which wins over that of each of its materials.
std::optional<Vec4> OwnPaintOf(const MeshInstance& instance)
{
    if (const auto* own = instance.overrides ? instance.overrides->Find(PaintProperty) : nullptr)
        return own->value;
    return instance.paint ? std::optional(ToVec4(*instance.paint)) : std::nullopt;
}

/// The paint travels with the instance, so overriding only that keeps a renderer in its batch.
const MaterialProperties* OverridesBeyondPaint(const MaterialProperties* overrides)
{
    return overrides && overrides->Properties().size() > size_t(overrides->Has(PaintProperty)) ? overrides : nullptr;
}

/// Without taking a share of the sprite, which every section of every list would otherwise do.
const Sprite* TextureOf(const Material& material, const MaterialProperties* overrides)
{
    const MaterialProperties::Property* own = overrides ? overrides->Find(TextureProperty) : nullptr;
    const MaterialProperties::Property* property = own ? own : material.Find(TextureProperty);
    return property ? property->texture.get() : nullptr;
}

} // namespace

Blend DrawList::State::Blending() const
{
    const Blend own = material ? material->blend : Blend::Opaque;
    return own == Blend::Opaque && (variant & Variant::Faded) ? Blend::Alpha : own;
}

void DrawList::Reset(Purpose newPurpose, const Viewpoint& newView, const Lighting& newLighting, Vec3 newEye)
{
    purpose = newPurpose;
    view = newView;
    lighting = newLighting;
    eye = newEye;
    clearing = nullptr;
    isStill = false;
    draws.clear();
    effects.Reset(view, lighting);
}

void DrawList::AddScene()
{
    constexpr float Everywhere = std::numeric_limits<float>::infinity();
    const auto [fromZ, toZ] =
        view.extent ? std::pair(view.extent->min.z, view.extent->max.z) : std::pair(-Everywhere, Everywhere);
    DrawableIndex::Current().ForEachAlong(fromZ, toZ, [&](const DrawableIndex::Entry& entry) {
        if ((purpose != Purpose::Shadows || entry.castsShadows) && view.Sees(entry.bounds, entry.layer))
            entry.drawable->Submit(*this);
    });
}

float DrawList::DistanceFromEye(const Bounds& bounds) const
{
    return glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max)) / view.detail;
}

float DrawList::Tolerance(const MeshInstance& instance) const
{
    if (view.pixelRows <= 0)
        return 0;
    const bool hasPerspective = view.projection[3].w == 0;
    const float pixel = 2 / (view.projection[1].y * view.pixelRows * view.detail) *
                        (hasPerspective ? view.DepthOf(instance.bounds) : 1);
    const Mat4& matrix = *instance.matrix;
    const float scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]), 1e-6f});
    const bool rough = purpose == Purpose::Shadows && !ReceivesShadows(instance);
    return pixel * (rough ? RoughShadowTolerance : PixelTolerance) / scale;
}

void DrawList::AddMesh(const MeshInstance& instance)
{
    // What depends only on the instance is worked out once for all its sections.
    Common common{{{nullptr, nullptr, nullptr, 0, 0, 0, glm::determinant(glm::mat3(*instance.matrix)) < 0},
                   instance.matrix,
                   {},
                   view.DistanceTo(instance.bounds)}};
    if (purpose != Purpose::Shadows) {
        common.draw.state.overrides = OverridesBeyondPaint(instance.overrides);
        common.paint = OwnPaintOf(instance);
    }
    if (purpose == Purpose::Picture && instance.opacity >= 1 && !instance.mesh->IsLarge())
        common.lightVariant = LightVariant(instance.bounds, ReceivesShadows(instance));

    for (const Mesh::Section& section : instance.mesh->Sections(Tolerance(instance))) {
        const Material* named = section.material.get();
        const bool isSolid = !named || named->blend == Blend::Opaque;
        if (!instance.material->wholeModel)
            AddSection(instance, common, section, named ? *named : *instance.material);
        else if (isSolid)
            AddSection(instance, common, section, *instance.material);
        for (const auto& overlay : instance.overlays)
            if (overlay && isSolid)
                AddSection(instance, common, section, *overlay);
    }
}

void DrawList::AddSection(const MeshInstance& instance, const Common& common, const Mesh::Section& section,
                          const Material& material)
{
    Draw draw = common.draw;
    draw.state.section = &section;
    draw.state.firstIndex = section.slices.front().firstIndex;
    draw.state.endIndex = section.slices.back().endIndex;
    if (purpose == Purpose::Shadows) {
        if (material.blend != Blend::Opaque || !material.castShadows)
            return;
    } else {
        draw.state.material = &material;
        draw.paint = common.paint ? *common.paint : material.GetVector(PaintProperty);
        if (TextureOf(material, draw.state.overrides))
            draw.state.variant |= Variant::Textured;
        if (section.glossy && IsLit(material))
            draw.state.variant |= Variant::Gloss;
    }

    if (purpose == Purpose::WarmUp && !(isStill && instance.mesh->IsLarge())) {
        AddEveryVariant(instance, draw);
    } else if (instance.opacity < 1) {
        AddFaded(draw, instance.opacity);
    } else if (instance.mesh->IsLarge()) {
        AddSlices(instance, draw);
    } else {
        if (draw.state.material && IsLit(material))
            draw.state.variant |= common.lightVariant;
        draws.push_back(draw);
    }
}

/// The slices in view make one draw, lit as dearly as any of them needs, unless much that is unseen lies between them.
void DrawList::AddSlices(const MeshInstance& instance, Draw draw)
{
    constexpr size_t FewIndices = 3 * Mesh::TrianglesWorthACall;
    const bool lit = draw.state.material && IsLit(*draw.state.material);
    // A shadow is drawn with the standard material, which culls back faces.
    const bool culls = !draw.state.material || !draw.state.material->twoSided;
    const Vec4 eye = Mesh::EyeIn(view, *instance.matrix);
    const State whole = draw.state;
    const std::vector<Mesh::Slice>& slices = whole.section->slices;
    const bool kept = instance.sliceBounds.size() >= whole.section->firstSlice + slices.size();
    const size_t firstDraw = draws.size();
    draw.distance += SceneryDistanceBias;
    for (size_t i = 0; i < slices.size(); ++i) {
        // The kept boxes are read one after another, and a slice itself only when it is in view.
        const Bounds bounds =
            kept ? instance.sliceBounds[whole.section->firstSlice + i] : slices[i].bounds.Transformed(*instance.matrix);
        const Mesh::Slice& slice = slices[i];
        if (!view.Sees(bounds) || (culls && slice.IsTurnedAwayFrom(eye)))
            continue;
        // A draw that takes in the whole section can join those of the other road parts.
        if (draws.size() == firstDraw && slice.firstIndex - whole.firstIndex < FewIndices)
            draws.push_back(draw);
        else if (draws.size() == firstDraw || slice.firstIndex - draws.back().state.endIndex > 2 * FewIndices)
            draws.emplace_back(draw).state.firstIndex = slice.firstIndex;
        draws.back().state.endIndex = slice.endIndex;
        if (lit)
            draws.back().state.variant |= LightVariant(bounds, true);
    }
    if (draws.size() > firstDraw && whole.endIndex - draws.back().state.endIndex < FewIndices)
        draws.back().state.endIndex = whole.endIndex;
}

/// Without shadows or a spot, to keep the variants few. Only the lit shader can fade: the others go half way.
void DrawList::AddFaded(Draw draw, float opacity)
{
    if (IsLit(*draw.state.material)) {
        draw.state.variant |= Variant::Faded;
        draw.paint.w = opacity;
    } else if (opacity < 0.5f) {
        return;
    }
    draws.push_back(draw);
}

void DrawList::AddEveryVariant(const MeshInstance& instance, Draw draw)
{
    draw.state.endIndex = draw.state.firstIndex + 3;
    // What is textured goes last, so that its picture is made while the other shaders compile.
    const Sprite* texture = TextureOf(*draw.state.material, draw.state.overrides);
    draw.distance = texture ? 1 : 0;
    if (texture)
        texture->PrepareWorldTexture();
    const unsigned base = draw.state.variant;
    const bool lit = IsLit(*draw.state.material);
    const auto add = [&](unsigned variant) {
        draw.state.variant = base | variant;
        if (std::ranges::none_of(draws, [&](const Draw& other) {
                return other.state.material == draw.state.material && other.state.variant == draw.state.variant;
            }))
            draws.push_back(draw);
    };
    if (lit && clearing && !instance.mesh->IsLarge())
        add(Variant::Faded);
    for (const unsigned shadows : {0u, lit && lighting.shadowMap && ReceivesShadows(instance) ? ShadowVariant() : 0u})
        for (const unsigned spot : {0u, lit && SpotMayReach(instance) ? unsigned(Variant::Spot) : 0u})
            add(shadows | spot);
}

/// Scenery stays where it was laid, so the spot lights it only where the cone falls. A small mesh may move into the
/// cone, as the hub's car drives into it, but not from beyond the light's reach.
bool DrawList::SpotMayReach(const MeshInstance& instance) const
{
    if (!lighting.spot)
        return false;
    if (instance.mesh->IsLarge())
        return lighting.spot->Sees(instance.bounds);
    return glm::distance(lighting.spot->position, instance.bounds.Center()) < lighting.spotRange;
}

unsigned DrawList::LightVariant(const Bounds& bounds, bool receivesShadows) const
{
    unsigned variant = 0;
    if (receivesShadows && lighting.shadowMap && view.DepthOf(bounds) < lighting.shadowDistance)
        variant |= ShadowVariant();
    if (lighting.spot && lighting.spot->Sees(bounds))
        variant |= Variant::Spot;
    return variant;
}

void DrawList::FormBatches()
{
    order.clear();
    for (size_t i = 0; i < draws.size(); ++i) {
        draws[i].sequence = std::uint32_t(i);
        draws[i].blends = draws[i].state.Blending() != Blend::Opaque;
        order.push_back(std::uint32_t(i));
    }
    // What is opaque first, by state; then what blends, by order and from far to near. The places are sorted rather
    // than the draws, which are many times their size.
    std::ranges::sort(order, [this](std::uint32_t i, std::uint32_t j) {
        const Draw& a = draws[i];
        const Draw& b = draws[j];
        if (a.blends != b.blends)
            return b.blends;
        if (!a.blends)
            return std::tie(a.state, a.distance, a.sequence) < std::tie(b.state, b.distance, b.sequence);
        return std::tuple(a.state.material->order, -a.distance, a.sequence) <
               std::tuple(b.state.material->order, -b.distance, b.sequence);
    });
    sorted.clear();
    for (const std::uint32_t i : order)
        sorted.push_back(draws[i]);
    std::swap(draws, sorted);
    const auto firstBlended = std::ranges::find_if(draws, &Draw::blends);

    opaque.clear();
    blended.clear();
    instances.clear();
    for (auto draw = draws.begin(); draw != draws.end(); ++draw) {
        std::vector<Batch>& batches = draw < firstBlended ? opaque : blended;
        if (batches.empty() || batches.back().first->state != draw->state)
            batches.push_back({&*draw, 0});
        ++batches.back().count;
        const Mat4 rows = glm::transpose(*draw->matrix);
        instances.push_back({{rows[0], rows[1], rows[2]}, draw->paint});
    }
    // A batch's first draw comes before those of the batches formed after it.
    std::ranges::sort(opaque, {}, [](const Batch& batch) { return std::pair(batch.first->distance, batch.first); });
}

void DrawList::DrawOpaque()
{
    FormBatches();
    const GlTimer timer;
    lighting.Upload(view);
    InstanceBuffer().Upload(instances.data(), instances.size() * sizeof(Instance));
    int handedOver = Renderer::Triangles();
    for (const Batch& batch : opaque) {
        DrawBatch(batch);
        if (Display::IsSoftware() && Renderer::Triangles() - handedOver > TrianglesInAHandOver) {
            glFlush();
            handedOver = Renderer::Triangles();
        }
    }
    Gl::SetDecal(false);
}

void DrawList::DrawBlended()
{
    const auto afterEffects =
        std::ranges::find_if(blended, [](const Batch& batch) { return batch.first->state.material->order > 0; });
    const auto drawBatches = [this](std::span<const Batch> batches) {
        const GlTimer timer;
        for (const Batch& batch : batches)
            DrawBatch(batch);
        Gl::SetDecal(false);
    };
    drawBatches({blended.begin(), afterEffects});
    effects.Draw();
    drawBatches({afterEffects, blended.end()});
}

void DrawList::BindInstances(const Batch& batch) const
{
    batch.first->state.section->buffer->Bind();
    glBindBuffer(GL_ARRAY_BUFFER, InstanceBuffer().Id());
    const size_t start = size_t(batch.first - draws.data()) * sizeof(Instance);
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        const GLuint attribute = FirstInstanceAttribute + i;
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 4, GL_FLOAT, false, sizeof(Instance), Gl::Offset(start + i * sizeof(Vec4)));
        glVertexAttribDivisor(attribute, 1);
    }
}

void DrawList::DrawBatch(const Batch& batch) const
{
    const State& state = batch.first->state;
    // A shadow's draw has no material.
    const Material& material = state.material ? *state.material : *Material::Standard();
    std::optional<Precompile::Later> later;
    if (material.late)
        later.emplace();
    const auto drawWith = [&](const MaterialShader* shader) {
        if (!shader)
            return;
        shader->Use(material, state.overrides);
        if (state.variant & Variant::Textured)
            TextureOf(material, state.overrides)->WorldTexture().Bind();
        state.section->buffer->Draw(state.firstIndex, state.endIndex - state.firstIndex, batch.count);
    };

    BindInstances(batch);
    // The world is left-handed, so a front face is seen clockwise.
    glFrontFace(state.mirrored ? GL_CCW : GL_CW);
    Gl::SetBackFaceCulling(!material.twoSided);
    Gl::SetDecal(material.decal);
    Gl::SetBlend(state.Blending());
    if (!state.material || material.nearestOnly || (state.variant & Variant::Faded)) {
        Gl::SetDepth(true, true);
        glColorMask(false, false, false, false);
        drawWith(MaterialShader::Get("Depth"));
        glColorMask(true, true, true, true);
    }
    if (state.material) {
        Gl::SetDepth(!material.alwaysOnTop, state.Blending() == Blend::Opaque);
        const MaterialShader* shader = MaterialShader::Get(material.shader, material.features, state.variant);
        // Threads behind a stage's start may still be making a late material's code, which this frame would otherwise
        // stop to compile: until then it is drawn without its own features, as a wreck looks until it dissolves.
        if (material.late && shader && !Precompile::Ready(shader->Id()))
            shader = MaterialShader::Get(material.shader, {}, state.variant);
        drawWith(shader);
    }
}
