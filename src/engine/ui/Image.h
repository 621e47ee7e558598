#pragma once

#include "engine/ui/Graphic.h"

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

    /// 0..1; it shows only with a fill method.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Math::Clamp01(value); }

    void Paint(Painter& painter) override;

    /// A linear fill crops a plain sprite, and shortens a sliced or rounded one so that it keeps both its ends.
    FillMethod fill = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool clockwise = true;
    bool preserveAspect = false;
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

private:
    void OnWake() override;
    bool IsSliced() const;
    Rect DrawnRect() const;
    void PaintRadially(Painter& painter, Rect rect) const;
    /// `part` is what a linear fill leaves of `whole`.
    void PaintShape(Painter& painter, Rect whole, Rect part) const;

    std::shared_ptr<Sprite> sprite;
    float fillAmount = 1;
};
