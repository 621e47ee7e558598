#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"

#include <functional>

class Texture;

/// A picture for the interface or a material. Its path names one of
///  - "<path>.svg";
///  - "<path>.picture", which describes a photograph of a template or model (see docs/rendering.md);
///  - "Flags/<two-letter country code>".
class Sprite : public Asset {
public:
    static constexpr std::string_view Extension = ".svg";
    static std::shared_ptr<Sprite> LoadAsset(const std::string& path);

    /// In interface units. Needs no GL and draws nothing.
    virtual Vec2 Size() const = 0;
    /// Left, top, right and bottom of the nine-slice frame, from `data-border` on the SVG's root.
    virtual Vec4 Border() const { return {}; }
    /// Size() x scale pixels, rounded up; the caller keeps them. A photograph needs GL, and leaves the bound target and
    /// the viewport as they were but no other GL state: ask for it before setting up a draw.
    Bitmap Rasterize(float scale) const;
    virtual Bitmap Rasterize(int width, int height) const = 0;
    /// The pixels from `first` up to `end`, with y down, of the picture at `whole` pixels, handed to `take` in bands
    /// of rows from the top with the row of the part that each begins at. A band has at most about `bandPixels`
    /// pixels, so that a large picture is never held twice over beside its texture. An SVG draws only the part, band by
    /// band; the others are drawn whole and cut.
    virtual void RasterizePart(glm::ivec2 whole, glm::ivec2 first, glm::ivec2 end, int bandPixels,
                               const std::function<void(int row, const Bitmap& band)>& take) const;

    /// A photograph with its paint in another colour; the same colour gives the same object. Null for other sprites.
    virtual std::shared_ptr<Sprite> Painted(Color) { return nullptr; }

    /// At its natural size, repeating and with mipmaps, for the 3D world.
    const Texture& WorldTexture() const;
    /// Begins the work of WorldTexture on another thread, if this kind of sprite allows it.
    virtual void PrepareWorldTexture() const {}
    /// Frees a large world texture unless it was drawn since the last trim: each city's sky and scenery are megabytes,
    /// and would otherwise all stay once every city has been played. The warm-up makes those again before a race; a
    /// small one, such as a particle's, can first show in the middle of one, and stays.
    void Trim() const override;

protected:
    virtual Bitmap WorldBitmap() const { return Rasterize(1.0f); }

    mutable std::shared_ptr<Texture> worldTexture;
    mutable bool isWorldTextureDrawn = false;
};
