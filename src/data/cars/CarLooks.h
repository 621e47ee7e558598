#pragma once

#include "data/SplitRecord.h"
#include "engine/assets/Assets.h"

class Material;
class Sprite;

/// A paint that any number of cars may offer.
struct ColorPresetCar : Asset {
    /// On the body.
    Color color;
    /// On the paint's swatch.
    Color spriteColor;
    /// On the car's picture.
    Color carSpriteColor;
    std::string colorName = "Factory Paint";
    float reflectivity = 0.8f;
    float metallic = 0;
    float cubeReflectivity = 0.15f;

    DECLARE_RECORD(ColorPresetCar)
};

struct CarColor {
    /// The colour's index in its car's list, as text.
    std::string carColorId;
    /// False means that a new car has this colour open.
    bool defaultUnlockState = false;
    std::shared_ptr<ColorPresetCar> colorPreset;

    DECLARE_RECORD(CarColor)
};

struct CarSkin {
    std::string skinId;
    /// The skin takes the chosen paint.
    bool isColorable = false;
    std::string skinName;
    std::shared_ptr<Sprite> skinSprite;
    int DiamondAmount = 0;
    /// The body's material.
    std::shared_ptr<Material> skin;

    DECLARE_RECORD(CarSkin)
};

struct CarColorPreset {
    ::Color m_Color;
    float m_Smoothness = 0;

    ::Color Color() const { return m_Color; }
    float Smoothness() const { return m_Smoothness; }
    RECORD(CarColorPreset, m_Color, m_Smoothness)
};
