#include "engine/ui/draw/Atlas.h"

#include "engine/render/Gl.h"
#include "engine/render/Sprite.h"

namespace {

constexpr int PageSize = 2048;
constexpr size_t MostPages = 6;
/// Each page begins with a shelf that holds only a white square.
constexpr int WhiteSize = 4;
constexpr int LargestSide = PageSize - 2 * WhiteSize;
constexpr size_t MostExactSizes = 8;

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
    if (pages.size() <= MostPages)
        return;
    sprites.clear();
    glyphs.clear();
    discs.clear();
    pages.clear();
}

AtlasRegion Atlas::SpriteAt(const std::shared_ptr<Sprite>& sprite, Vec2 pixels)
{
    auto& sizes = sprites[sprite];
    auto size = WholePixels(pixels);
    if (sizes.size() >= MostExactSizes && !sizes.contains(size))
        size = WholePixels(glm::exp2(glm::ceil(glm::log2(glm::max(pixels, 1.0f)) * 2.0f) / 2.0f));
    const auto [entry, isNew] = sizes.try_emplace(size);
    if (isNew)
        entry->second = Insert(sprite->Rasterize(size.first, size.second));
    return entry->second;
}

const AtlasGlyph& Atlas::Glyph(const GlyphKey& key)
{
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew)
        if (const GlyphPicture picture = Font::Rasterize(key); !picture.bitmap.IsEmpty())
            entry->second = {Insert(Framed(picture.bitmap, false)),
                             Vec2(picture.left - 1, picture.top - picture.bitmap.height - 1)};
    return entry->second;
}

AtlasRegion Atlas::Disc(int radius, float stroke)
{
    const auto [entry, isNew] = discs.try_emplace({radius, stroke});
    if (!isNew)
        return entry->second;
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
    return entry->second = Insert(bitmap);
}

AtlasRegion Atlas::White(const Texture* page)
{
    if (std::ranges::none_of(pages, [page](const Page& own) { return own.texture.get() == page; }))
        page = (pages.empty() ? AddPage() : pages.back()).texture.get();
    const Vec2 middle{WhiteSize / 2.0f / PageSize};
    return {page, {middle, middle}, Vec2{1}};
}

Atlas::Page& Atlas::AddPage()
{
    Bitmap white(WhiteSize, WhiteSize);
    std::ranges::fill(white.pixels, 255);
    pages.push_back({std::make_unique<Texture>(PageSize, PageSize), {{0, WhiteSize, WhiteSize}}});
    pages.back().texture->Update(0, 0, white);
    return pages.back();
}

std::optional<glm::ivec2> Atlas::Reserve(Page& page, int width, int height)
{
    // A shelf takes what is at least two thirds of its height.
    for (Shelf& shelf : page.shelves)
        if (height <= shelf.height && 3 * height >= 2 * shelf.height && shelf.used + width <= PageSize)
            return glm::ivec2{std::exchange(shelf.used, shelf.used + width), shelf.y};
    const int top = page.shelves.back().y + page.shelves.back().height;
    if (top + height > PageSize)
        return std::nullopt;
    page.shelves.push_back({top, std::min(height + height / 8, PageSize - top), width});
    return glm::ivec2{0, top};
}

AtlasRegion Atlas::Insert(const Bitmap& bitmap)
{
    if (bitmap.IsEmpty() || bitmap.width > LargestSide || bitmap.height > LargestSide)
        return {};
    const Bitmap framed = Framed(bitmap, true);
    for (size_t index = 0;; ++index) {
        Page& page = index < pages.size() ? pages[index] : AddPage();
        if (const auto corner = Reserve(page, framed.width, framed.height)) {
            page.texture->Update(corner->x, corner->y, framed);
            const Vec2 size(bitmap.width, bitmap.height);
            const Vec2 topLeft = Vec2(*corner) + 1.0f;
            const Rect uv{(topLeft + Vec2{0, size.y}) / float(PageSize), (topLeft + Vec2{size.x, 0}) / float(PageSize)};
            return {page.texture.get(), uv, size};
        }
    }
}
