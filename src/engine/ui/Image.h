#pragma once

#include "engine/ui/Graphic.h"

class Material;
class Sprite;

enum class FillMethod { None, Horizontal, Vertical, Radial };
enum class FillOrigin { Left, Right, Bottom, Top };

/// A sprite, nine-sliced when it has a border; without one, a plain rectangle.
class Image : public Graphic {
    COMPONENT(Image, Graphic)
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    /// Gives the rectangle the sprite's own size. An image that wakes with no size does so by itself.
    void SetNativeSize();

    /// Null, or one based on "Materials/Image", which costs a draw call. Its "_MainColor" repaints a photograph.
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value);
    /// The material, replaced by a copy for this image alone when first asked for.
    const std::shared_ptr<Material>& OwnMaterial();
    /// The sprite in its material's paint.
    std::shared_ptr<Sprite> ShownSprite() const;

    /// 0..1; it shows only with a fill method.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Math::Clamp01(value); }

    void Paint(Painter& painter) override;
    /// Gives up the large pictures that the hidden images under `root` keep, so that the next warm-up frees them: a
    /// screen that will not show again before then need not keep its backdrop's megabytes.
    static void LetGoOfHiddenPictures(const Object& root);
    /// Where it paints, in its own space: its rectangle, or what `preserveAspect` and `cover` make of that.
    Rect DrawnRect() const;

    /// A linear fill crops a plain sprite, and shortens a sliced or rounded one so that it keeps both its ends.
    FillMethod fill = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool clockwise = true;
    bool preserveAspect = false;
    /// Grows about its centre, keeping its shape, until it covers its parent too: a backdrop for any shape of screen.
    bool cover = false;
    float borderScale = 1;
    /// Leaves out the middle of a sliced sprite.
    bool hollow = false;
    /// Rounds the corners of an image without a sprite.
    float radius = 0;
    /// Draws only a line this wide along the edge of a rounded image.
    float stroke = 0;
    /// Adds its light to what is behind it.
    bool additive = false;
    bool grey = false;
    /// The sprite has no edges, only soft blends: it is made at no more than its own size, and stretched.
    bool smooth = false;

private:
    void OnWake() override;
    bool IsSliced() const;
    Rect CoveringParent(Rect rect) const;
    void PaintRadially(Painter& painter, Rect rect) const;
    /// `part` is what a linear fill leaves of `whole`.
    void PaintShape(Painter& painter, Rect whole, Rect part) const;
    /// Keeps a large picture for as long as the image lives, or until it has shown two others since.
    void Hold(const std::shared_ptr<const void>& holder) const;

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Material> material;
    bool ownsMaterial = false;
    float fillAmount = 1;
    mutable std::array<std::shared_ptr<const void>, 2> heldPictures;
};
