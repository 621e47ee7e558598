#pragma once

#include "engine/base/Math.h"
#include "engine/ui/draw/PagePacker.h"
#include "engine/ui/text/Font.h"

#include <functional>
#include <map>
#include <memory>

class Sprite;
class Texture;

/// A picture in the atlas. One with no page is empty.
struct AtlasRegion {
    const Texture* page = nullptr;
    /// `min` belongs to the picture's bottom left corner and `max` to its top right one.
    Rect uv;
    /// In pixels.
    Vec2 size;
    /// For a picture with a texture of its own. What shows it keeps this, and once nothing does, the picture goes.
    std::shared_ptr<const void> holder;
};

struct AtlasGlyph {
    AtlasRegion region;
    /// From the glyph's origin to the region's bottom left corner, in pixels.
    Vec2 offset;
};

/// Keeps the interface's pictures, each at the size it is shown at, on a few large pages. A backdrop or the
/// like gets a texture of its own, so that it can be freed. Needs GL.
class Atlas {
public:
    Atlas();
    ~Atlas();

    /// Between frames: starts afresh once it has grown too large.
    void Trim();
    /// Called before the pages start afresh in the middle of a frame, so that what was gathered from them is drawn
    /// first. Without it they start afresh only between frames.
    void OnStartingAfresh(std::function<void()> flush) { beforeStartingAfresh = std::move(flush); }
    /// Between frames, when a pause goes unseen: frees the large pictures that nothing holds, and enough for what
    /// follows to fit on one page.
    void MakeRoom();
    /// After the frame's destruction: frees the large pictures that nothing holds any more.
    void LetGoOfUnheld();

    /// A sprite that is asked for at ever new sizes comes at coarser steps. The region is `part` of the picture, in
    /// shares of its size with y up. A large picture is made only as far as the part reaches, unless the part moves
    /// on while the display keeps its size.
    AtlasRegion SpriteAt(const std::shared_ptr<Sprite>& sprite, Vec2 pixels, Rect part = {Vec2{0}, Vec2{1}});
    const AtlasGlyph& Glyph(const GlyphKey& key);
    /// A white disc or ring that is two pixels wider than its diameter, for slicing.
    AtlasRegion Disc(int radius, float stroke);
    /// Plain white, on the given texture if that is a page, or else on the newest.
    AtlasRegion White(const Texture* page);

private:
    struct Page {
        std::unique_ptr<Texture> texture;
        PagePacker packer;
    };
    /// A picture on a page, and the frame in which it was last asked for.
    template <class Picture>
    struct Kept {
        Picture picture;
        int lastUsed = 0;
    };
    struct LargePicture {
        std::unique_ptr<Texture> texture;
        /// The pixels of the whole picture that the texture holds, from the top left corner: the first column and
        /// row, and those after the last.
        glm::ivec4 made{};
        Vec2 display;
        std::shared_ptr<int> holder;
        int lastFrame = 0;
    };

    AtlasRegion LargeSprite(const std::shared_ptr<Sprite>& sprite, std::pair<int, int> size, Rect part);
    void DropUnusedLarge();
    void ClearPages();
    /// On the given texture, which is then of the page's size, or else on a new one.
    Page& AddPage(std::unique_ptr<Texture> texture = nullptr);
    /// May start the pages afresh, which forgets every picture on them.
    AtlasRegion Insert(const Bitmap& bitmap);
    /// When the pages are full: true when what the last two frames drew fits on one page with room to spare, and the
    /// pages were then started afresh.
    bool StartAfreshForRoom(const Bitmap& wanted);
    /// The pixels of the pictures on the pages that were drawn in this frame or the one before.
    size_t PixelsInUse() const;

    std::vector<Page> pages;
    std::map<std::shared_ptr<Sprite>, std::map<std::pair<int, int>, Kept<AtlasRegion>>> sprites;
    std::map<std::pair<std::shared_ptr<Sprite>, std::pair<int, int>>, LargePicture> large;
    std::map<GlyphKey, Kept<AtlasGlyph>> glyphs;
    std::map<std::pair<int, float>, Kept<AtlasRegion>> discs;
    std::function<void()> beforeStartingAfresh;
    /// The frames in which the interface was last drawn, and the one before.
    int paintFrame = -1;
    int previousPaintFrame = -1;
    int startedAfreshFrame = -1;
};
