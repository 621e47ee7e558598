#include "engine/ui/draw/Atlas.h"

#include "engine/render/Display.h"
#include "engine/render/Gl.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"

namespace {

constexpr int PageWidth = 2048;
/// A display of no more rows than this gets pages of half the height.
constexpr int SmallDisplayRows = 600;
constexpr size_t MostPages = 4;
constexpr size_t MostLargePictures = 16;
/// A large picture that has not been drawn for this many frames is let go: a backdrop is megabytes, and one that comes
/// back costs a single slow frame.
constexpr int LargePictureFrames = 60;
/// Each page begins with a white square in its corner.
constexpr int WhiteSize = 4;
constexpr int LargestSide = PageWidth - 2 * WhiteSize;
constexpr size_t MostExactSizes = 8;
/// Full pages start afresh in the middle of a frame, rather than take another, when what the last two frames drew
/// takes no more than this share of a page: the rest is pictures of screens that have closed, or of sizes that a
/// shrinking text or a growing card has left behind. A page is 16 MiB in portrait, and after many races the league
/// menu took a third one as a chest opened.
constexpr float InUseShareToStartAfresh = 0.7f;
/// A large picture is drawn into its texture a band of so many pixels at a time: a backdrop's own megabytes, held
/// whole beside it, made the peak of the result screen.
constexpr int BandPixels = 1 << 18;

int PageHeight()
{
    return Display::Height() <= SmallDisplayRows ? PageWidth / 2 : PageWidth;
}

bool IsLarge(std::pair<int, int> size)
{
    return size.first * size.second > PageWidth * PageHeight() / 24 || size.second > PageHeight() / 4;
}

/// With one more pixel all round, so that filtering never reads a neighbour: a copy of the edge, or else clear.
Bitmap Framed(const Bitmap& source, bool repeatEdge)
{
    Bitmap framed(source.width + 2, source.height + 2);
    for (int y = repeatEdge ? 0 : 1; y < framed.height - (repeatEdge ? 0 : 1); ++y) {
        const int row = std::clamp(y - 1, 0, source.height - 1);
        std::copy_n(source.At(0, row), source.width * 4, framed.At(1, y));
        if (repeatEdge) {
            std::copy_n(source.At(0, row), 4, framed.At(0, y));
            std::copy_n(source.At(source.width - 1, row), 4, framed.At(framed.width - 1, y));
        }
    }
    return framed;
}

/// The part of a region, in shares of it with y up.
AtlasRegion PartOf(const AtlasRegion& region, Rect part)
{
    const Rect uv = region.uv;
    return {region.page,
            {glm::mix(uv.min, uv.max, part.min), glm::mix(uv.min, uv.max, part.max)},
            region.size * part.Size(),
            region.holder};
}

bool Holds(glm::ivec4 outer, glm::ivec4 inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && outer.z >= inner.z && outer.w >= inner.w;
}

std::pair<int, int> WholePixels(Vec2 size)
{
    size = glm::clamp(glm::round(size), 1.0f, float(LargestSide));
    return {int(size.x), int(size.y)};
}

} // namespace

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

void Atlas::Trim()
{
    if (Time::FrameCount() != paintFrame) {
        previousPaintFrame = paintFrame;
        paintFrame = Time::FrameCount();
    }
    std::erase_if(large,
                  [](const auto& entry) { return entry.second.lastFrame < Time::FrameCount() - LargePictureFrames; });
    if (large.size() > MostLargePictures)
        DropUnusedLarge();
    if (pages.size() > MostPages)
        ClearPages();
}

void Atlas::MakeRoom()
{
    // A picture drawn in the last frame goes too once nothing holds it, as a hidden screen's backdrop that the warm-up
    // would otherwise compile beside.
    LetGoOfUnheld();
    DropUnusedLarge();
    if (pages.size() > 1 || (!pages.empty() && pages[0].packer.UsedRows() > pages[0].packer.Height() / 2))
        ClearPages();
}

void Atlas::LetGoOfUnheld()
{
    std::erase_if(large, [](const auto& entry) { return entry.second.holder.use_count() <= 1; });
}

void Atlas::DropUnusedLarge()
{
    std::erase_if(large, [](const auto& entry) { return entry.second.lastFrame < Time::FrameCount() - 1; });
}

void Atlas::ClearPages()
{
    sprites.clear();
    glyphs.clear();
    discs.clear();
    // The first page's texture is drawn over again rather than made anew: the driver still held a deleted one when the
    // next was made, and the two stood 16 MiB over the hub's warm-up after a race at 1280x720.
    std::unique_ptr<Texture> kept;
    if (!pages.empty() && pages[0].texture->Height() == PageHeight())
        kept = std::move(pages[0].texture);
    pages.clear();
    if (kept)
        AddPage(std::move(kept));
}

AtlasRegion Atlas::SpriteAt(const std::shared_ptr<Sprite>& sprite, Vec2 pixels, Rect part)
{
    auto& sizes = sprites[sprite];
    auto size = WholePixels(pixels);
    if (sizes.size() >= MostExactSizes && !sizes.contains(size))
        size = WholePixels(glm::exp2(glm::ceil(glm::log2(glm::max(pixels, 1.0f)) * 2.0f) / 2.0f));
    Kept<AtlasRegion>& entry = sizes[size];
    // Its entry stays empty, and only counts the size.
    if (!entry.picture.page && IsLarge(size))
        return LargeSprite(sprite, size, part);
    entry.lastUsed = Time::FrameCount();
    if (entry.picture.page)
        return PartOf(entry.picture, part);
    // Inserting may start the pages afresh, which forgets the entry.
    const AtlasRegion made = Insert(sprite->Rasterize(size.first, size.second));
    sprites[sprite][size] = {made, Time::FrameCount()};
    return PartOf(made, part);
}

AtlasRegion Atlas::LargeSprite(const std::shared_ptr<Sprite>& sprite, std::pair<int, int> size, Rect part)
{
    const glm::ivec2 whole(size.first, size.second);
    // Rows count from the top, as in a bitmap.
    const Vec2 from = Vec2{part.min.x, 1 - part.max.y} * Vec2(whole);
    const Vec2 to = Vec2{part.max.x, 1 - part.min.y} * Vec2(whole);
    const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(from)), glm::ivec2{0}, whole - 1);
    const glm::ivec2 end = glm::clamp(glm::ivec2(glm::ceil(to)), first + 1, whole);
    glm::ivec4 wanted{first, end};

    LargePicture& picture = large[{sprite, size}];
    if (picture.texture && !Holds(picture.made, wanted)) {
        // With the display as it was, the picture itself moves, as one that slides in over the edge does. Made
        // whole, it need not be made again in every frame.
        if (picture.display == Display::Size())
            wanted = {0, 0, whole};
        picture.texture.reset();
    }
    if (!picture.texture) {
        Texture& texture = *(picture.texture = std::make_unique<Texture>(wanted.z - wanted.x, wanted.w - wanted.y));
        sprite->RasterizePart(whole, {wanted.x, wanted.y}, {wanted.z, wanted.w}, BandPixels,
                              [&](int row, const Bitmap& band) { texture.Update(0, row, band); });
        picture.made = wanted;
        picture.display = Display::Size();
        picture.holder = std::make_shared<int>();
    }
    picture.lastFrame = Time::FrameCount();

    const Vec2 corner(picture.made.x, picture.made.y);
    const Vec2 span = Vec2(picture.made.z, picture.made.w) - corner;
    const Rect uv{{(from.x - corner.x) / span.x, (to.y - corner.y) / span.y},
                  {(to.x - corner.x) / span.x, (from.y - corner.y) / span.y}};
    return {picture.texture.get(), uv, Vec2(whole) * part.Size(), picture.holder};
}

const AtlasGlyph& Atlas::Glyph(const GlyphKey& key)
{
    if (const auto found = glyphs.find(key); found != glyphs.end()) {
        found->second.lastUsed = Time::FrameCount();
        return found->second.picture;
    }
    AtlasGlyph made;
    if (const GlyphPicture picture = Font::Rasterize(key); !picture.bitmap.IsEmpty())
        made = {Insert(Framed(picture.bitmap, false)), Vec2(picture.left - 1, picture.top - picture.bitmap.height - 1)};
    return (glyphs[key] = {made, Time::FrameCount()}).picture;
}

AtlasRegion Atlas::Disc(int radius, float stroke)
{
    if (const auto found = discs.find({radius, stroke}); found != discs.end()) {
        found->second.lastUsed = Time::FrameCount();
        return found->second.picture;
    }
    const int side = 2 * radius + 2;
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 fromCore = glm::max(glm::abs(Vec2(x, y) + 0.5f - float(radius + 1)) - 1.0f, 0.0f);
            const float depth = float(radius) - glm::length(fromCore) + 0.5f;
            const float cover = Math::Clamp01(depth) - (stroke > 0 ? Math::Clamp01(depth - stroke) : 0);
            std::fill_n(bitmap.At(x, y), 4, std::uint8_t(cover * 255));
        }
    }
    const AtlasRegion made = Insert(bitmap);
    return (discs[{radius, stroke}] = {made, Time::FrameCount()}).picture;
}

AtlasRegion Atlas::White(const Texture* page)
{
    if (std::ranges::none_of(pages, [page](const Page& own) { return own.texture.get() == page; }))
        page = (pages.empty() ? AddPage() : pages.back()).texture.get();
    const Vec2 middle = WhiteSize / 2.0f / Vec2(page->Width(), page->Height());
    return {page, {middle, middle}, Vec2{1}};
}

Atlas::Page& Atlas::AddPage(std::unique_ptr<Texture> texture)
{
    Bitmap white(WhiteSize, WhiteSize);
    std::ranges::fill(white.pixels, 255);
    if (!texture)
        texture = std::make_unique<Texture>(PageWidth, PageHeight());
    Page& page = pages.emplace_back(Page{std::move(texture), PagePacker(PageWidth, PageHeight())});
    page.packer.Reserve(WhiteSize, WhiteSize);
    page.texture->Update(0, 0, white);
    return page;
}

AtlasRegion Atlas::Insert(const Bitmap& bitmap)
{
    if (bitmap.IsEmpty() || bitmap.width > LargestSide || bitmap.height > PageHeight() - 2 * WhiteSize)
        return {};
    const Bitmap framed = Framed(bitmap, true);
    for (size_t index = 0;; ++index) {
        if (index == pages.size() && StartAfreshForRoom(framed))
            index = 0;
        Page& page = index < pages.size() ? pages[index] : AddPage();
        if (const auto corner = page.packer.Reserve(framed.width, framed.height)) {
            page.texture->Update(corner->x, corner->y, framed);
            const Vec2 size(bitmap.width, bitmap.height);
            const Vec2 topLeft = Vec2(*corner) + 1.0f;
            const Vec2 pageSize(PageWidth, page.texture->Height());
            const Rect uv{(topLeft + Vec2{0, size.y}) / pageSize, (topLeft + Vec2{size.x, 0}) / pageSize};
            return {page.texture.get(), uv, size};
        }
    }
}

bool Atlas::StartAfreshForRoom(const Bitmap& wanted)
{
    // Once in a frame at most, so that a frame whose pictures fill a page takes another as before.
    if (!beforeStartingAfresh || pages.empty() || startedAfreshFrame == Time::FrameCount())
        return false;
    const auto page = float(PageWidth) * float(PageHeight());
    if (float(PixelsInUse() + size_t(wanted.width) * size_t(wanted.height)) > page * InUseShareToStartAfresh)
        return false;
    beforeStartingAfresh();
    startedAfreshFrame = Time::FrameCount();
    ClearPages();
    return true;
}

size_t Atlas::PixelsInUse() const
{
    size_t pixels = 0;
    const auto add = [&](const AtlasRegion& region, int lastUsed) {
        // With the pixel of frame all round that each picture has on its page.
        if (region.page && lastUsed >= previousPaintFrame)
            pixels += size_t(region.size.x + 2) * size_t(region.size.y + 2);
    };
    for (const auto& [sprite, sizes] : sprites)
        for (const auto& [size, kept] : sizes)
            add(kept.picture, kept.lastUsed);
    for (const auto& [key, kept] : glyphs)
        add(kept.picture.region, kept.lastUsed);
    for (const auto& [key, kept] : discs)
        add(kept.picture, kept.lastUsed);
    return pixels;
}
