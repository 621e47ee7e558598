#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class BasicSlider;
class Image;
class Label;

/// The home tab's progress towards the next star chest: a bar of the stars of the current three.
class StarChest : public Component, public PointerClickHandler {
    COMPONENT(StarChest, Component)

public:
    static constexpr int StarsPerChest = 3;

    void HandleStarCountChanged(int totalStarCount);
    void HandleStarCompleted(int starCount);
    /// Counts there while the bar is shown.
    void SetValue(int value);
    Ref<Image> GetCurrentStarImage() const { return chestImage; }
    void OnPointerClick(const PointerEvent& event) override;

    Ref<::BasicSlider> BasicSlider;
    Ref<Label> infoText;
    Ref<Image> chestImage;
    /// Held full for a moment after a chest was completed.
    bool notSetable = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};
