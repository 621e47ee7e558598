/*
 * Turns an asset path into a sprite that draws an SVG, a country's flag or a photograph at
 * whatever size is asked for. Bitmaps go to the caller and are not kept; what a sprite keeps is
 * its world texture and, for an SVG, the measures of its root. PrepareWorldTexture may start an
 * SVG's bitmap on another thread, and WorldTexture collects it through WorldBitmap. These caches
 * are filled from const methods without a lock.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/Gl.h"
#include "engine/render/Picture.h"

#include <future>
#include <utility>

#include <pugixml.hpp>

namespace {

constexpr std::string_view FlagPrefix = "Flags/";

// The parser hands out values with their entities decoded, so they must be encoded again before
// they are written back. An apostrophe can stay, since the values are put between double quotes.
std::string EscapedAttribute(std::string_view value)
{
    std::string escaped;
    for (const char c : value) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

/// The same drawing with its root narrowed to the pixels from `first`, `size` large, of the drawing at `whole` pixels:
/// its view box takes in only that part, and its size is that many pixels, so it is drawn at the scale of the whole.
/// Empty when the drawing has no root.
std::string ShowingPart(const std::string& svg, Vec4 viewBox, glm::ivec2 whole, glm::ivec2 first, glm::ivec2 size)
{
    const size_t open = svg.find("<svg");
    // Looks for the `>` that ends the root's opening tag, passing over any inside a quoted value.
    // Without a root, both positions are npos and the loop does not run.
    size_t close = open;
    for (char quote = 0; close < svg.size() && (quote || svg[close] != '>'); ++close)
        if (svg[close] == '"' || svg[close] == '\'')
            quote = quote == svg[close] ? 0 : quote ? quote : svg[close];
    pugi::xml_document document;
    // Only the opening tag is parsed, closed by hand, so the shapes need no parsing here. The test
    // of `close` comes first because substr throws when there is no root.
    if (close >= svg.size() || !document.load_string((svg.substr(open, close - open) + "/>").c_str()))
        return {};
    std::string root = "<svg";
    for (const pugi::xml_attribute attribute : document.child("svg").attributes())
        if (const std::string_view name = attribute.name();
            name != "width" && name != "height" && name != "viewBox" && name != "preserveAspectRatio")
            root += fmt::format(" {}=\"{}\"", name, EscapedAttribute(attribute.value()));
    // For a view box of 0 0 100 50 at 200 x 100 pixels, a unit is 0.5. The 200 x 10 band from row
    // 20 then gets the view box 0 10 100 5.
    const Vec2 unit = Vec2{viewBox.z, viewBox.w} / Vec2(whole);
    const Vec2 corner = Vec2{viewBox.x, viewBox.y} + Vec2(first) * unit;
    const Vec2 span = Vec2(size) * unit;
    root += fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")", size.x, size.y,
                        corner.x, corner.y, span.x, span.y);
    return svg.substr(0, open) + root + svg.substr(close);
}
const std::filesystem::path FlagFolder = "/usr/share/iso-flags-png-320x240";

// Reads its file anew for each drawing and keeps only the root's measures. A drawing that fails is
// logged and still yields a bitmap of the size asked for.
class SvgSprite : public Sprite {
public:
    Vec2 Size() const override { return Measures().size; }
    Vec4 Border() const override { return Measures().border; }
    Bitmap Rasterize(int width, int height) const override
    {
        Bitmap bitmap = Bitmap::FromSvg(Source(), width, height);
        if (!bitmap.IsEmpty())
            return bitmap;
        Log::Error("{}.svg cannot be drawn", AssetPath());
        return {width, height};
    }

    void RasterizePart(glm::ivec2 whole, glm::ivec2 first, glm::ivec2 end, int bandPixels,
                       const std::function<void(int row, const Bitmap& band)>& take) const override
    {
        const std::string source = Source();
        const glm::ivec2 size = end - first;
        // With 262144 band pixels, a part 1024 wide is drawn 256 rows at a time. There is at least
        // one row, even if it exceeds `bandPixels`, or the loop would not advance.
        const int rows = std::clamp(bandPixels / std::max(size.x, 1), 1, std::max(size.y, 1));
        for (int top = 0; top < size.y; top += rows) {
            const glm::ivec2 band{size.x, std::min(rows, size.y - top)};
            const std::string part = ShowingPart(source, Measures().viewBox, whole, first + glm::ivec2{0, top}, band);
            Bitmap bitmap = Bitmap::FromSvg(part, band.x, band.y);
            if (bitmap.IsEmpty()) {
                Log::Error("{}.svg cannot be drawn", AssetPath());
                bitmap = {band.x, band.y};
            }
            // The row counts from the top of the part, not of the whole picture.
            take(top, bitmap);
        }
    }

    void PrepareWorldTexture() const override
    {
        if (worldTexture || prepared.valid())
            return;
        // Size and source are read on this thread, so the worker gets its own copies and does not
        // touch the sprite's caches.
        const glm::ivec2 pixels(glm::ceil(Size()));
        prepared = std::async(std::launch::async, &Bitmap::FromSvg, Source(), pixels.x, pixels.y);
    }

private:
    Bitmap WorldBitmap() const override
    {
        // Waits for the worker if it is still drawing. Taking the result also empties the future,
        // so the work can be prepared again after a trim. An empty bitmap is drawn once more
        // below, which logs the failure.
        if (Bitmap bitmap = prepared.valid() ? prepared.get() : Bitmap{}; !bitmap.IsEmpty())
            return bitmap;
        return Sprite::WorldBitmap();
    }

    struct RootAttributes {
        Vec2 size;
        Vec4 border;
        /// Left, top, width and height; the size when the root has none.
        Vec4 viewBox;
    };

    std::string Source() const { return Resources::Read(AssetPath() + ".svg").value_or(""); }

    // Kept even when the root is broken, so that error is logged once for each sprite.
    const RootAttributes& Measures() const
    {
        if (!measures)
            measures = ReadRoot();
        return *measures;
    }

    RootAttributes ReadRoot() const
    {
        pugi::xml_document document;
        const bool parsed = document.load_string(Source().c_str());
        const pugi::xml_node root = document.child("svg");
        const auto numbers = [&](const char* name) {
            return TextForm<Vec4>::Parse(Text::Replace(root.attribute(name).value(), ",", " ")).value_or(Vec4{});
        };
        const Vec4 viewBox = numbers("viewBox");
        // A root without width or height takes them from its view box: "0 0 64 32" alone gives 64
        // x 32. Missing nodes and attributes read as zero, which ends in the 1 x 1 fallback.
        const Vec2 size{root.attribute("width").as_float(viewBox.z), root.attribute("height").as_float(viewBox.w)};
        if (parsed && size.x > 0 && size.y > 0)
            return {size, numbers("data-border"), viewBox.z > 0 && viewBox.w > 0 ? viewBox : Vec4{0, 0, size}};
        Log::Error("{}.svg is broken or has no size", AssetPath());
        return {Vec2{1}, {}, {0, 0, 1, 1}};
    }

    mutable std::optional<RootAttributes> measures;
    // A future from std::async waits in its destructor, so destroying the sprite blocks until the
    // worker is done.
    mutable std::future<Bitmap> prepared;
};

class FlagSprite : public Sprite {
public:
    explicit FlagSprite(std::filesystem::path file) : file(std::move(file)) {}

    // "DE" finds de.png. The disk is asked only about codes of two letters from a to z; for
    // others, and for flags that are not there, the result is null.
    static std::shared_ptr<Sprite> Find(std::string_view country)
    {
        const std::string code = Text::Lower(country);
        // The package's "zz" is a blank placeholder, not a country.
        const bool isCode =
            code.size() == 2 && code != "zz" && std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; });
        const std::filesystem::path file = FlagFolder / (code + ".png");
        return isCode && std::filesystem::exists(file) ? std::make_shared<FlagSprite>(file) : nullptr;
    }

    Vec2 Size() const override { return {320, 240}; }
    Bitmap Rasterize(int width, int height) const override { return Bitmap::FromPng(file).Resized(width, height); }

private:
    std::filesystem::path file;
};

} // namespace

// An SVG wins over a flag of the same path, and an unknown flag gives null without being tried as
// a picture. SvgSprite is not given the path: it asks AssetPath() when it first reads its file.
std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& path)
{
    if (Resources::Locate(path + ".svg"))
        return std::make_shared<SvgSprite>();
    if (path.starts_with(FlagPrefix))
        return FlagSprite::Find(path.substr(FlagPrefix.size()));
    return Picture::Load(path);
}

// Hands over everything as one band at row 0, whatever the band size asked for.
void Sprite::RasterizePart(glm::ivec2 whole, glm::ivec2 first, glm::ivec2 end, int,
                           const std::function<void(int row, const Bitmap& band)>& take) const
{
    const Bitmap bitmap = Rasterize(whole.x, whole.y);
    if (first == glm::ivec2{0} && end == whole)
        take(0, bitmap);
    else
        take(0, bitmap.Cropped(first.x, first.y, end.x - first.x, end.y - first.y));
}

Bitmap Sprite::Rasterize(float scale) const
{
    // A size of 33 x 20 at scale 1.5 gives 50 x 30 pixels. At least one pixel is left each way,
    // even at scale 0.
    const Vec2 pixels = glm::max(glm::ceil(Size() * scale), Vec2{1});
    return Rasterize(int(pixels.x), int(pixels.y));
}

// Each call marks the texture as in use, so ask again for every draw instead of keeping the
// reference, which a later Trim may leave dangling.
const Texture& Sprite::WorldTexture() const
{
    isWorldTextureDrawn = true;
    if (!worldTexture)
        worldTexture = std::make_shared<Texture>(WorldBitmap(), TextureOptions{.mipmaps = true, .repeat = true});
    return *worldTexture;
}

void Sprite::Trim() const
{
    constexpr int LargePixels = 256 * 1024;
    // The exchange comes first so that every trim clears the mark, whatever the texture's size. A
    // 512 x 512 texture just counts as large; it survives the trim after its last use and goes at
    // the next.
    if (!std::exchange(isWorldTextureDrawn, false) && worldTexture &&
        worldTexture->Width() * worldTexture->Height() >= LargePixels)
        worldTexture.reset();
}
