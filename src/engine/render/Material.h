#pragma once

#include "engine/assets/Assets.h"

class Sprite;
enum class Blend;

/// Named values for a shader. Each is kept as four numbers: a float is the first, a colour all four.
class MaterialProperties {
public:
    struct Property {
        std::string name;
        Vec4 value;
        std::shared_ptr<Sprite> texture;
    };

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetVector(std::string_view name, Vec4 value) { Slot(name).value = value; }
    void SetTexture(std::string_view name, std::shared_ptr<Sprite> value) { Slot(name).texture = std::move(value); }

    // What is not set here is read from "Materials/Defaults", and is zero when that lacks it too.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    std::shared_ptr<Sprite> GetTexture(std::string_view name) const;

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const Property* Find(std::string_view name) const;
    const std::vector<Property>& Properties() const { return properties; }
    void ClearProperties() { properties.clear(); }

private:
    Property& Slot(std::string_view name);

    std::vector<Property> properties;
};

/// A shader, how it blends, and its properties; docs/rendering.md lists them. A loaded material is shared by all who
/// name it, so change a Copy.
class Material : public Asset, public MaterialProperties {
public:
    static constexpr std::string_view Extension = ".json";
    static std::shared_ptr<Material> LoadAsset(const std::string& path);
    /// "Materials/Lit".
    static const std::shared_ptr<Material>& Standard();
    /// Values for every shader whose material does not set them.
    static MaterialProperties& Globals();

    /// It keeps the original's AssetName.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    std::string shader = "Lit";
    /// Words defined for the shader.
    std::string features;
    Blend blend{};
    bool twoSided = false;
    /// Shows through everything.
    bool alwaysOnTop = false;
    /// For a see-through body: only its nearest surface is drawn.
    bool nearestOnly = false;
    /// Lies on another surface and wins the depth test against it.
    bool decal = false;
    /// Only an opaque material can; the ground need not.
    bool castShadows = true;
    /// As a renderer's first material, it also replaces the materials that the model's parts name.
    bool wholeModel = false;
    /// Shown only a while into a stage, such as on a wrecked car: a new player's first stage makes its shader behind
    /// its start.
    bool late = false;
    /// Among the materials that blend, a lower one is drawn earlier. Particles come between 0 and 1.
    int order = 0;
};
