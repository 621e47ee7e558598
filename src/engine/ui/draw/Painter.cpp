/*
 * Turns rectangles into cut, coloured triangles and draws them in batches. Begin sets plane,
 * density, opacity and cuts for one item, so it has to come before that item's shapes. Fill,
 * Sliced and Rounded all end in Quad, which cuts a polygon and hands it to Emit, and Emit opens a
 * new batch only when the drawing state changes. Flush uploads everything and draws the batches in
 * the order they were gathered, so later items lie over earlier ones; the atlas can also cause a
 * Flush midway.
 */
#include "engine/ui/draw/Painter.h"

#include "engine/render/Display.h"
#include "engine/render/Gl.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialShader.h"
#include "engine/ui/Canvas.h"

namespace {

/// A plain quad of more pixels than this is worth a draw call that reads no texture.
constexpr float LargeArea = 30000;
/// Pictures are enlarged this much before they are made again at twice the size.
constexpr float MostEnlargement = 1.3f;
// In pixels; larger corners are enlarged from a disc of this radius.
constexpr int LargestRadius = 500;

// Rounds up: 3 gives 4, 4 stays 4 and 0.3 gives 0.5. Zero gives zero, which Begin turns away as a
// density.
float NextPowerOfTwo(float value)
{
    return std::exp2(std::ceil(std::log2(value)));
}

} // namespace

Painter::Painter()
{
    static const VertexLayout layout(sizeof(Vertex), {{4, GL_FLOAT, offsetof(Vertex, position)},
                                                      {2, GL_FLOAT, offsetof(Vertex, uv)},
                                                      {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}});
    buffer = std::make_unique<TriangleBuffer>(layout);
    // What was gathered from the pages is drawn before they are drawn over.
    atlas.OnStartingAfresh([this] { Flush(); });
}

// Defined here because the header only declares TriangleBuffer, and the unique_ptr needs the whole
// type to delete it.
Painter::~Painter() = default;

bool Painter::Begin(const UiItem& item)
{
    plane = item.plane;
    const auto origin = plane.ToScreen(Vec2{});
    if (!origin || (item.mask && !HasArea(*item.mask)))
        return false;
    screenOrigin = *origin;
    alpha = item.alpha;
    isGrey = item.grey;
    depthTest = item.root->Mode() != CanvasMode::Overlay && !item.root->alwaysOnTop;
    ChooseDensity(item);
    SetMaterial(nullptr);

    shown = {Vec2{0}, Display::Size()};
    if (item.mask)
        shown = Overlap(shown, *item.mask);
    cuts.clear();
    if (item.mask) {
        // One row of the matrix as a function of a point (x, y) on the plane, where z is zero. A
        // condition such as clip.x >= low * w is then itself a half plane in the item's units, so
        // quads can be cut before they are projected, even in perspective.
        const auto row = [this](int index) {
            return Vec3{plane.toClip[0][index], plane.toClip[1][index], plane.toClip[3][index]};
        };
        // From pixels to clip space: on a screen 1920 wide, an edge at 480.3 is rounded to 480 and
        // becomes 480 / 1920 * 2 - 1 = -0.5.
        const Vec2 low = glm::round(item.mask->min) / Display::Size() * 2.0f - 1.0f;
        const Vec2 high = glm::round(item.mask->max) / Display::Size() * 2.0f - 1.0f;
        for (int axis = 0; axis < 2; ++axis) {
            cuts.push_back(row(axis) - row(3) * low[axis]);
            cuts.push_back(row(3) * high[axis] - row(axis));
        }
    }
    // Marks where the mask's cuts end, so that SetCut can replace its own without losing these.
    maskCuts = cuts.size();
    return std::isfinite(density) && density > 0;
}

void Painter::ChooseDensity(const UiItem& item)
{
    // How a point moves on the screen for each unit along an axis, at the item's origin.
    const Vec4 origin = plane.toClip[3];
    // This is the derivative of the perspective division, scaled to pixels. Without perspective
    // axis.w is zero and only axis / origin.w remains.
    const auto step = [&](const Vec4& axis) {
        return (Vec2{axis} - Vec2{origin} * axis.w / origin.w) / origin.w * Display::Size() / 2.0f;
    };
    const Vec2 right = step(plane.toClip[0]);
    const Vec2 up = step(plane.toClip[1]);
    const float actual = std::max(glm::length(right), glm::length(up));

    const float base = item.root->ScaleFactor();
    // Density moves in steps of two, so pictures are not made again at each change of scale. With
    // a base of 1, an actual scale of 1.2 gives 0.92 and stays at 1, while 1.4 gives 1.08 and goes
    // to 2.
    if (item.root->Mode() == CanvasMode::World)
        density = NextPowerOfTwo(actual / MostEnlargement);
    else
        density = base * Math::Clamp(NextPowerOfTwo(actual / base / MostEnlargement), 1, 4);
    // Both axes are compared with an upright one of exactly this density, so a rotation, a skew or
    // a scale between two steps rules out pixel exactness.
    const float error = glm::distance(right, Vec2{density, 0}) + glm::distance(up, Vec2{0, density});
    isPixelExact = item.root->Mode() != CanvasMode::World && error < density * 1e-3f;
}

Vec2 Painter::Snap(Vec2 point) const
{
    // The bias keeps a point that lies between two pixels from flickering between them.
    constexpr float Bias = 0.49f;
    // With the origin at 100, a density of 2 and a point at 3.3, the sum 107.09 drops to pixel
    // 107, which is 3.5 in units.
    return isPixelExact ? (glm::floor(screenOrigin + point * density + Bias) - screenOrigin) / density : point;
}

Rect Painter::Snap(Rect rect) const
{
    if (!isPixelExact)
        return rect;
    // The size is rounded by itself, not through the opposite corner, so a moving rectangle keeps
    // its size in pixels. A thin line keeps at least one pixel.
    const Vec2 corner = Snap(rect.min);
    return {corner, corner + glm::max(glm::round(rect.Size() * density), 1.0f) / density};
}

Rect Painter::Seen(Rect rect) const
{
    if (!isPixelExact)
        return rect;
    return Overlap(rect, {(shown.min - screenOrigin) / density, (shown.max - screenOrigin) / density});
}

void Painter::SetCut(std::initializer_list<HalfPlane> planes)
{
    // Drops the cuts of an earlier call, so calls replace each other instead of adding up.
    cuts.resize(maskCuts);
    cuts.insert(cuts.end(), planes);
}

void Painter::SetMaterial(const Material* value, Rect picture)
{
    material = value;
    tile = value ? Vec4{picture.min, picture.Size()} : Vec4{};
}

void Painter::Quad(Rect rect, const AtlasRegion& region, const Ink& ink)
{
    if (!HasArea(rect))
        return;
    const Rect uv = region.uv;
    polygon = {{rect.min, uv.min},
               {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
               {rect.max, uv.max},
               {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}};
    for (const HalfPlane& cut : cuts)
        CutPolygon(cut);
    if (polygon.size() >= 3)
        Emit(region.page, ink);
}

void Painter::Fill(Rect rect, const Ink& ink)
{
    const Vec2 pixels = rect.Size() * density;
    const Texture* current = batches.empty() ? nullptr : batches.back().state.page;
    // An area of 200 by 200 pixels is past the limit, 200 by 100 is not. Grey fills keep to the
    // atlas because the plain shader, used when there is no page, has no grey form.
    const bool isPlain = pixels.x * pixels.y > LargeArea && !isGrey && !ink.grey;
    Quad(rect, isPlain ? AtlasRegion{} : atlas.White(current), ink);
}

void Painter::Sliced(Rect rect, Vec4 border, const AtlasRegion& region, Vec4 source, const Ink& ink, bool hollow)
{
    // Borders that do not fit shrink together: 8 and 8 in a width of 10 give a factor of 0.625, so
    // 5 each. The source shares stay as they are, so corners are squashed, not cropped.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(Vec2{border.x + border.z, border.y + border.w}, 1e-6f), 1.0f);
    const Vec2 points[] = {rect.min, rect.min + Vec2{border.x, border.w} * squeeze,
                           rect.max - Vec2{border.z, border.y} * squeeze, rect.max};
    const Rect uv = region.uv;
    const Vec2 uvs[] = {uv.min, uv.min + uv.Size() * Vec2{source.x, source.w},
                        uv.max - uv.Size() * Vec2{source.z, source.y}, uv.max};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (!hollow || x != 1 || y != 1)
                Quad({{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
                     {region.page, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}}, ink);
}

void Painter::Rounded(Rect rect, float radius, float stroke, const Ink& ink)
{
    radius = std::min(std::max(radius, stroke), std::min(rect.Size().x, rect.Size().y) / 2);
    const int pixels = std::clamp(int(radius * density + 0.5f), 1, LargestRadius);
    // Taken back from the whole number of pixels, so that the disc is drawn at its own size and
    // stays sharp.
    if (isPixelExact)
        radius = float(pixels) / density;
    // Rounded to half pixels but never thinner than one: 0.6 pixels would round to 0.5 and becomes
    // 1.
    const float strokePixels = stroke > 0 ? std::max(std::round(stroke * density * 2) / 2, 1.0f) : 0;
    const AtlasRegion disc = atlas.Disc(pixels, strokePixels);
    Sliced(rect, Vec4{radius}, disc, Vec4{float(pixels) / disc.size.x}, ink, true);
    // The middle was left out above, so an outline stays open and a solid shape can fill it
    // without the disc's picture.
    if (stroke <= 0)
        Fill({rect.min + radius, rect.max - radius}, ink);
}

void Painter::CutPolygon(HalfPlane cut)
{
    scratch.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(cut, Vec3{from.point, 1});
        const float toSide = glm::dot(cut, Vec3{to.point, 1});
        if (fromSide >= 0)
            scratch.push_back(from);
        // The edge crosses the cut. With distances of 3 and -1 the new corner lies at t = 3 / 4;
        // the signs differ, so the divisor cannot be zero.
        if ((fromSide >= 0) != (toSide >= 0)) {
            const float t = fromSide / (fromSide - toSide);
            scratch.push_back({glm::mix(from.point, to.point, t), glm::mix(from.uv, to.uv, t)});
        }
    }
    polygon.swap(scratch);
}

void Painter::Emit(const Texture* page, const Ink& ink)
{
    const State state{page, isGrey || ink.grey, depthTest, material, tile};
    if (batches.empty() || batches.back().state != state)
        batches.push_back({state, indices.size()});

    const auto first = std::uint32_t(vertices.size());
    const auto byte = [](float share) { return std::uint8_t(Math::Clamp01(share) * 255 + 0.5f); };
    for (const Corner& corner : polygon) {
        // Worked out for each corner after the cutting, so a cut quad keeps the colours it would
        // have had there.
        const float descent = Math::InverseLerp(ink.top, ink.bottom, corner.point.y);
        const Color color = ink.color * Color::Mix(Colors::White, ink.gradient, descent);
        const float cover = Math::Clamp01(color.a * alpha);
        // Colour is stored already multiplied by its opacity: full red at a cover of 0.5 is stored
        // as 128. Additive ink keeps that colour but writes no alpha.
        vertices.push_back(
            {plane.ToClip(corner.point),
             corner.uv,
             {byte(color.r * cover), byte(color.g * cover), byte(color.b * cover), byte(ink.additive ? 0 : cover)}});
    }
    // A fan around the first corner, which suits the convex shape that cutting leaves: five
    // corners give three triangles.
    for (std::uint32_t i = 2; i < polygon.size(); ++i)
        indices.insert(indices.end(), {first, first + i - 1, first + i});
}

// The batches are pushed by hand, with all three indices equal, so each state goes through its
// shader without covering a pixel.
void Painter::WarmUp()
{
    atlas.MakeRoom();
    const Texture* page = atlas.White(nullptr).page;
    vertices.push_back({{0, 0, 0, 1}});
    for (const bool testsDepth : {false, true})
        for (const State& state :
             {State{nullptr, false, testsDepth}, State{page, false, testsDepth}, State{page, true, false}}) {
            batches.push_back({state, indices.size()});
            indices.insert(indices.end(), 3, 0);
        }
    Flush();
}

bool Painter::UseShader(const State& state)
{
    if (const Material* own = state.material) {
        const MaterialShader* shader = MaterialShader::Get(own->shader, own->features + (state.grey ? " GREY" : ""),
                                                           state.page ? Variant::Textured : 0u);
        if (shader)
            shader->Use(*own).Set("uRegion", state.tile);
        return shader != nullptr;
    }
    static const Shader& plain = Shader::Get("Interface");
    static const Shader& textured = Shader::Get("Interface", "TEXTURED");
    static const Shader& grey = Shader::Get("Interface", "TEXTURED GREY");
    (!state.page ? plain : state.grey ? grey : textured).Use();
    return true;
}

void Painter::Flush()
{
    if (indices.empty())
        return;

    buffer->Upload(vertices.data(), vertices.size(), indices);
    Gl::SetBlend(Blend::Alpha);
    Gl::SetBackFaceCulling(false);
    for (size_t i = 0; i < batches.size(); ++i) {
        const auto& [state, firstIndex] = batches[i];
        if (!UseShader(state))
            continue;
        if (state.page)
            state.page->Bind();
        Gl::SetDepth(state.depthTest, false);
        // A batch ends where the next begins: with starts at 0 and 12 and 30 indices, the calls
        // draw 12 and 18.
        buffer->Draw(firstIndex, (i + 1 < batches.size() ? batches[i + 1].firstIndex : indices.size()) - firstIndex);
    }
    vertices.clear();
    indices.clear();
    batches.clear();
}
