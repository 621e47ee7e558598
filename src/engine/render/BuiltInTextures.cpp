/*
 * Computes two textures from formulas: tiling noise, and a strip of effect shapes with one square
 * cell for each look. A function of the pixel's place gives each colour, and Paint gathers them
 * into a bitmap without GL. PaintAhead may start that work on other threads; the accessors collect
 * the result through a shared static, or paint on the spot, and make each texture once, on first
 * use.
 */
#include "engine/render/BuiltInTextures.h"

#include "engine/base/Random.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Gl.h"

#include <future>
#include <utility>

namespace {

constexpr int NoiseSize = 256;
constexpr int CellSize = 128;
// Counts on Shard having the highest value of the looks: a higher one would lie outside the strip.
constexpr int CellCount = int(EffectLook::Shard) + 1;
/// Coarser levels would blend one look into the next.
constexpr int LastEffectLevel = 4;

// The mask wraps coordinates, negative ones too: with a period of 8, 8 becomes 0 and -1 becomes 7,
// so opposite edges share their values. Including the period in the seed sets the octaves apart.
float Lattice(glm::ivec2 at, int period)
{
    const auto x = std::uint64_t(at.x & (period - 1));
    const auto y = std::uint64_t(at.y & (period - 1));
    return RandomStream((x << 40) + (y << 20) + std::uint64_t(period)).Value();
}

/// Repeats when uv has moved by 1; the period is a power of two.
float TilingNoise(Vec2 uv, int period)
{
    const Vec2 place = uv * float(period);
    // Floor rather than a bare cast, because the effects pass negative places: -0.3 belongs to
    // cell -1, at 0.7 within it.
    const glm::ivec2 cell(glm::floor(place));
    const Vec2 t = glm::smoothstep(Vec2{0}, Vec2{1}, glm::fract(place));
    const auto row = [&](int y) {
        return glm::mix(Lattice(cell + glm::ivec2(0, y), period), Lattice(cell + glm::ivec2(1, y), period), t.x);
    };
    return glm::mix(row(0), row(1), t.y);
}

// Each octave doubles the period, which keeps it a power of two, and halves the weight. Dividing
// by the weights, 1.75 for three octaves, keeps the range of a single octave.
float Fractal(Vec2 uv, int period, int octaves)
{
    float sum = 0;
    float weights = 0;
    for (float weight = 1; octaves-- > 0; weight *= 0.5f, period *= 2) {
        sum += TilingNoise(uv, period) * weight;
        weights += weight;
    }
    return sum / weights;
}

template <class Function>
Bitmap Paint(int width, int height, Function colorAt)
{
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // NoiseAt's lit side and the like can leave 0..1, which a byte could not hold.
            const Vec4 color = glm::clamp(colorAt(x, y), 0.0f, 1.0f);
            for (int channel = 0; channel < 4; ++channel)
                bitmap.At(x, y)[channel] = std::uint8_t(color[channel] * 255 + 0.5f);
        }
    return bitmap;
}

// The channels are four separate measures, so alpha is no opacity here. The weights of the grain
// add up to 1. The lit side compares the cloud about 3 pixels further along v with the cloud here:
// 0.5 means no difference, and 0.05 more gives 0.7.
Vec4 NoiseAt(int x, int y)
{
    const Vec2 uv = Vec2(x, y) / float(NoiseSize);
    const float blotches = Fractal(uv, 8, 3);
    const float grain = 0.5f * Lattice({x, y}, NoiseSize) + 0.22f * TilingNoise(uv, 64) + 0.28f * blotches;
    const float cloud = Fractal(uv, 4, 5);
    const float litSide = 0.5f + 4 * (Fractal(uv + Vec2{0, 0.012f}, 4, 4) - cloud);
    return {grain, cloud, litSide, blotches};
}

/// 1 inside, falling to 0 over `softness` as the distance reaches the radius.
float Within(float distance, float radius, float softness)
{
    return 1 - glm::smoothstep(radius - softness, radius, distance);
}

/// `p` runs from -1 to 1 across the cell.
float CoverOf(EffectLook look, Vec2 p)
{
    // Each shape falls to 0 before the cell's border, which keeps neighbours apart when the
    // texture is filtered.
    const float radius = glm::length(p);
    const float soft = Within(radius, 0.96f, 0.96f);
    switch (look) {
    case EffectLook::Soft: return soft;
    case EffectLook::Flare: return 0.5f * soft * soft + 0.75f * Within(radius, 0.34f, 0.28f);
    // Noise shifts the radius to make the edge ragged; the second factor ends the puff inside the
    // cell whatever the noise adds.
    case EffectLook::Smoke:
        return Within(radius + 0.55f * (Fractal(p * 0.5f, 4, 3) - 0.5f), 0.8f, 0.45f) * Within(radius, 0.96f, 0.1f);
    case EffectLook::Ring: return Within(radius, 0.94f, 0.05f) * std::pow(glm::smoothstep(0.5f, 0.9f, radius), 2.5f);
    case EffectLook::Star:
        return Within(std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y)), 0.98f, 0.3f) + 0.3f * soft * soft;
    case EffectLook::Disc: return Within(radius, 0.92f, 0.06f);
    case EffectLook::Square: return Within(std::max(std::abs(p.x), std::abs(p.y)), 0.88f, 0.05f);
    // The largest of three slanted distances is below the limit only inside all three lines, which
    // makes a triangle.
    case EffectLook::Shard:
        return Within(std::max({1.5f * p.x + 0.6f * p.y, -1.9f * p.x + 0.5f * p.y, 0.3f * p.x - 0.9f * p.y}), 0.5f,
                      0.05f);
    }
    return 0;
}

Vec4 EffectAt(int x, int y)
{
    const auto look = EffectLook(x / CellSize);
    // The half samples pixel centres, so a cell runs evenly from -0.996 to 0.996.
    const Vec2 p = (Vec2(x % CellSize, y) + 0.5f) / float(CellSize) * 2.0f - 1.0f;
    // Flare reaches 1.25 and Star 1.3 in the middle, hence the clamp.
    const float cover = Math::Clamp01(CoverOf(look, p));
    const float shade = look == EffectLook::Smoke ? 0.62f + 0.55f * Fractal(p * 0.5f + 0.3f, 4, 3) : 1;
    // Shade is held to 1 so that colour never exceeds alpha, as premultiplied pixels require.
    return {Vec3{cover * std::min(shade, 1.0f)}, cover};
}

Bitmap PaintNoise()
{
    return Paint(NoiseSize, NoiseSize, NoiseAt);
}

Bitmap PaintEffects()
{
    return Paint(CellSize * CellCount, CellSize, EffectAt);
}

struct Ahead {
    bool started = false;
    std::future<Bitmap> noise;
    std::future<Bitmap> effects;
};

Ahead& Painting()
{
    // A future from std::async waits for its thread when destroyed, so a painting that was not
    // fetched is finished before the process ends.
    static Ahead ahead;
    return ahead;
}

/// What the other thread painted, or else paints it here.
Bitmap Painted(std::future<Bitmap>& painting, Bitmap (*paint)())
{
    // get() waits for the thread and leaves the future invalid, so it can be taken only once.
    return painting.valid() ? painting.get() : paint();
}

} // namespace

void BuiltInTextures::PaintAhead()
{
    Ahead& ahead = Painting();
    // A display opened again calls this again; the flag keeps the work from being started twice.
    if (std::exchange(ahead.started, true))
        return;
    try {
        ahead.noise = std::async(std::launch::async, &PaintNoise);
        ahead.effects = std::async(std::launch::async, &PaintEffects);
    } catch (const std::system_error&) {
        // Whatever did not start is painted when it is first needed.
    }
}

const Texture& BuiltInTextures::Noise()
{
    static const Texture texture(Painted(Painting().noise, &PaintNoise), {.mipmaps = true, .repeat = true});
    return texture;
}

const Texture& BuiltInTextures::Effects()
{
    static const auto texture = [] {
        auto made =
            std::make_unique<Texture>(Painted(Painting().effects, &PaintEffects), TextureOptions{.mipmaps = true});
        // Acts on the bound texture, so it must directly follow the making, which leaves the new
        // one bound. At level 4 a cell is still 128 / 16 = 8 pixels wide.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LastEffectLevel);
        return made;
    }();
    return *texture;
}

Rect BuiltInTextures::CellOf(EffectLook look)
{
    return {{float(look) / CellCount, 0}, {(float(look) + 1) / CellCount, 1}};
}
