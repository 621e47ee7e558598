#include "engine/render/Picture.h"

#include "engine/assets/RequiredAsset.h"
#include "engine/base/Json.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderMath.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"

namespace {

constexpr int LargestSupersampledSide = 2048;
/// A large picture is drawn fewer times over: at twice over its pixels are already finer than a card shows them, and a
/// car's picture in a chest's pile took some 25 ms drawn three times over on software GL.
constexpr int MostSupersampledPixels = 640 * 1024;
/// Pictures lately taken are kept, up to this many bytes, to give the same picture again or a smaller one: the cards of
/// a chest of eight, whose grid then takes none again. With 8 MiB the league menu stood some 3 MiB higher at its peaks,
/// as a chest opened or the daily rewards showed; with 4 the grid took one card again.
constexpr size_t MostKeptBytes = size_t(5) << 20;
constexpr Vec3 ShadowSpread{1.25f, 1, 1.12f};
const Mat4 Unmoved{1};

struct Piece {
    const Model* model;
    MeshInstance instance;
};

std::vector<Piece> PiecesOf(const std::string& subject, const std::string& reveal)
{
    std::vector<Piece> pieces;
    if (const auto source = Assets::Load<Template>(subject)) {
        auto renderers = source->Prototype().GetComponentsInChildren<MeshRenderer>();
        for (const Ref<MeshRenderer>& renderer :
             source->Prototype().GetComponentsInChildren<MeshRenderer>(Hidden::Include))
            if (!reveal.empty() && renderer->GetObject()->Name() == reveal)
                renderers.push_back(renderer);
        for (const Ref<MeshRenderer>& renderer : renderers)
            if (renderer->GetModel() && renderer->IsEnabled() && renderer->minDistance <= 0)
                pieces.push_back({renderer->GetModel().get(), renderer->Instance()});
    } else if (const auto model = Assets::Load<Model>(subject)) {
        pieces.push_back(
            {model.get(), {Mesh::Of(model).get(), &Unmoved, model->LocalBounds(), Material::Standard().get()}});
    }
    if (pieces.empty())
        throw std::runtime_error("a picture finds no meshes in " + subject);
    return pieces;
}

/// Where the subject's corners fall in the view, as clip coordinates.
Rect Outline(const std::vector<Piece>& pieces, const Mat4& viewProjection)
{
    Rect outline{Vec2{1e9f}, Vec2{-1e9f}};
    for (const Piece& piece : pieces) {
        const Mat4 toClip = viewProjection * *piece.instance.matrix;
        for (const ModelPart& part : piece.model->Parts())
            for (const Vertex& vertex : part.mesh.vertices) {
                const Vec4 clip = toClip * Vec4{vertex.position, 1};
                outline = {glm::min(outline.min, Vec2(clip) / clip.w), glm::max(outline.max, Vec2(clip) / clip.w)};
            }
    }
    return outline;
}

/// Cropped so that the subject fills the picture.
Viewpoint Framing(const PictureRecipe& recipe, const std::vector<Piece>& pieces, const Bounds& bounds)
{
    const float radius = glm::length(bounds.Size()) / 2;
    const float angle = recipe.fieldOfView * Math::DegToRad;
    const float distance = radius / std::sin(angle / 2);
    const Quat rotation = Math::Euler(recipe.pitch, recipe.yaw, 0);
    const Vec3 position = bounds.Center() - rotation * Axis::Forward * distance;
    const Mat4 lens = glm::perspectiveLH_NO(angle, recipe.size.x / recipe.size.y, distance / 10, distance * 3);

    const Rect outline = Outline(pieces, lens * Viewpoint::Matrix(position, rotation));
    const float zoom = 2 * (1 - 2 * recipe.margin) / std::max(outline.Size().x, outline.Size().y);
    const Mat4 crop = glm::translate(glm::scale(Mat4{1}, {zoom, zoom, 1}), Vec3{-outline.Center(), 0});
    return {position, rotation, crop * lens};
}

Bitmap Photograph(const PictureRecipe& recipe, int width, int height)
{
    std::vector<Piece> pieces = PiecesOf(recipe.subject, recipe.reveal);
    Bounds bounds = pieces.front().instance.bounds;
    for (const Piece& piece : pieces)
        bounds = Including(bounds, piece.instance.bounds);
    const Viewpoint view = Framing(recipe, pieces, bounds);

    // The studio's lamp stands where it does relative to the camera.
    Lighting lighting = Lighting::OfSky(*RequiredAsset<Material>(recipe.sky));
    lighting.toSun = Math::Euler(0, recipe.yaw, 0) * lighting.toSun;
    DrawList list;
    list.Reset(DrawList::Purpose::Picture, view, lighting, view.position);
    for (Piece& piece : pieces) {
        if (piece.instance.mesh->HasPaint() && !recipe.material.empty()) {
            piece.instance.material = RequiredAsset<Material>(recipe.material).get();
            piece.instance.paint.reset();
        }
        if (recipe.paint)
            piece.instance.paint = recipe.paint;
        list.AddMesh(piece.instance);
    }
    const Vec3 foot{bounds.Center().x, bounds.min.y, bounds.Center().z};
    const Mat4 shadow = glm::scale(glm::translate(Mat4{1}, foot), bounds.Size() * ShadowSpread);
    if (recipe.shadow)
        list.AddMesh({Mesh::Of(PrimitiveModel(Primitive::Plane)).get(), &shadow, bounds,
                      RequiredAsset<Material>("Materials/Shadow").get()});

    const RenderTarget target({width, height});
    target.Bind();
    Gl::SetDepth(true, true);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    list.DrawOpaque();
    list.DrawBlended();
    return RenderTarget::ReadBound(width, height);
}

/// Only the shadow reaches into the margin, and the picture's edge would cut it off.
void FadeMargin(Bitmap& bitmap, float margin)
{
    const Vec2 size(bitmap.width, bitmap.height);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            const Vec2 inward = 0.5f - glm::abs((Vec2(x, y) + 0.5f) / size - 0.5f);
            if (const float share = std::min(inward.x, inward.y) / margin; share < 1)
                for (std::uint8_t& channel : std::span(bitmap.At(x, y), 4))
                    channel = std::uint8_t(float(channel) * share);
        }
}

struct Kept {
    const Picture* picture;
    Bitmap bitmap;
};

/// The newest last.
std::vector<Kept>& KeptPictures()
{
    static std::vector<Kept> kept;
    return kept;
}

size_t BytesOf(const Bitmap& bitmap)
{
    return size_t(bitmap.width) * size_t(bitmap.height) * 4;
}

/// A kept picture of the same shape that is the size asked for, or about twice as large or more: shrunk by less, its
/// pixels would be averaged unevenly. A card's picture in a chest's pile is 469 wide, and 235 in its grid.
const Bitmap* KeptFor(const Picture* picture, int width, int height)
{
    for (const Kept& kept : KeptPictures()) {
        const Bitmap& bitmap = kept.bitmap;
        const bool same = bitmap.width == width && bitmap.height == height;
        const bool larger =
            10 * bitmap.width >= 19 * width && 10 * bitmap.height >= 19 * height &&
            std::abs(width * bitmap.height - height * bitmap.width) <= std::max(bitmap.width, bitmap.height);
        if (kept.picture == picture && (same || larger))
            return &bitmap;
    }
    return nullptr;
}

void Keep(const Picture* picture, const Bitmap& bitmap)
{
    std::vector<Kept>& kept = KeptPictures();
    // A larger one of its own is worth more than this.
    if (KeptFor(picture, bitmap.width, bitmap.height) || BytesOf(bitmap) > MostKeptBytes)
        return;
    std::erase_if(kept, [&](const Kept& other) {
        return other.picture == picture && other.bitmap.width <= bitmap.width && other.bitmap.height <= bitmap.height;
    });
    kept.push_back({picture, bitmap});
    size_t bytes = 0;
    for (const Kept& other : kept)
        bytes += BytesOf(other.bitmap);
    while (bytes > MostKeptBytes) {
        bytes -= BytesOf(kept.front().bitmap);
        kept.erase(kept.begin());
    }
}

} // namespace

Picture::~Picture()
{
    std::erase_if(KeptPictures(), [this](const Kept& kept) { return kept.picture == this; });
}

std::shared_ptr<Picture> Picture::Load(const std::string& path)
{
    const auto text = Resources::Read(path + ".picture");
    if (!text)
        return nullptr;
    PictureRecipe recipe;
    if (const auto error = Json::Read(*text, TypeOf<PictureRecipe>(), &recipe, Json::Members::RefuseUnknown)) {
        Log::Error("{}.picture: {}", path, *error);
        return nullptr;
    }
    return std::make_shared<Picture>(std::move(recipe));
}

Bitmap Picture::Rasterize(int width, int height) const
{
    Bitmap picture;
    if (const Bitmap* kept = KeptFor(this, width, height)) {
        picture = kept->Resized(width, height);
    } else if (Display::HasGl()) {
        const GlTimer timer;
        const TargetScope scope;
        int factor =
            std::clamp(LargestSupersampledSide / std::max({width, height, 1}), 1, std::max(recipe.supersample, 1));
        while (factor > 2 && width * height * factor * factor > MostSupersampledPixels)
            --factor;
        Bitmap large;
        Guarded("taking a picture", [&] { large = Photograph(recipe, width * factor, height * factor); });
        picture = large.Resized(width, height);
        if (!large.IsEmpty())
            Keep(this, picture);
    } else {
        picture = Bitmap(width, height);
    }
    FadeMargin(picture, recipe.margin);
    return picture;
}

std::shared_ptr<Sprite> Picture::Painted(Color color)
{
    for (const auto& picture : repainted)
        if (picture->recipe.paint == color)
            return picture;
    PictureRecipe changed = recipe;
    changed.paint = color;
    return repainted.emplace_back(std::make_shared<Picture>(std::move(changed)));
}
