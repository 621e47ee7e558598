#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

class Button;
class Image;
class Label;
struct ColorPresetCar;

/// One paint of the showroom's paint list: its swatch and name, a lock until it is opened, and a check when it is the
/// car's.
class PaintObjectView : public Component {
    COMPONENT(PaintObjectView, Component)

public:
    void SetPaintObjectView(const std::shared_ptr<ColorPresetCar>& carColorPreset);
    void SetLockedState(bool isLocked);
    void OnPressedItem();

    Ref<Image> paintImage, defaultPaint, checkImage;
    /// The colour's index among the car's colours, as text.
    std::string paintID;
    std::shared_ptr<ColorPresetCar> colorPresetCar;
    Ref<Button> selectBtn;
    Ref<Image> lockImage;
    Ref<Label> paintNameText;
};
