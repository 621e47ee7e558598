#pragma once

#include "engine/render/Sprite.h"

/// What a ".picture" file says.
struct PictureRecipe {
    /// The path of a template, or else of a model.
    std::string subject;
    /// The name of a hidden object of the template that the picture shows all the same.
    std::string reveal;
    /// For the meshes that have paint.
    std::string material;
    std::optional<Color> paint;
    /// As for a Showcase.
    float yaw = 145;
    float pitch = 12;
    float fieldOfView = 24;
    Vec2 size{512, 288};
    /// The share of the picture left clear around the subject.
    float margin = 0.04f;
    /// The most times over that it is drawn in each direction before it is shrunk to its size: fewer are quicker to
    /// take, for a picture taken while the game runs.
    int supersample = 3;
    bool shadow = true;
    std::string sky = "Materials/Sky/Studio";
    RECORD(PictureRecipe, subject, reveal, material, paint, yaw, pitch, fieldOfView, size, margin, supersample, shadow,
           sky)
};

/// A photograph of a template's or a model's meshes on a clear ground. It makes no objects, so the game is the same
/// whether or not one is ever taken.
class Picture : public Sprite {
public:
    /// Null when there is no such file, or it is broken.
    static std::shared_ptr<Picture> Load(const std::string& path);

    explicit Picture(PictureRecipe recipe) : recipe(std::move(recipe)) {}
    ~Picture() override;

    Vec2 Size() const override { return recipe.size; }
    /// Clear when there is no GL. A picture lately taken at this size, or at twice it or more, is shrunk rather than
    /// taken again.
    Bitmap Rasterize(int width, int height) const override;
    std::shared_ptr<Sprite> Painted(Color color) override;

private:
    PictureRecipe recipe;
    std::vector<std::shared_ptr<Picture>> repainted;
};
