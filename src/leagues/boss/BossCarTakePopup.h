/*
 * Declares the popup that shows a won boss car and raises Claimed when the player takes it.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class Image;
class Label;
struct CarPreset;

/// A beaten boss's car, won as the prize.
class BossCarTakePopup : public Component {
    COMPONENT(BossCarTakePopup, Component)

public:
    // Carries no car, so a listener has to know which one was shown.
    Event<> Claimed;

    void SetBossCarTakePopup(const CarPreset& carPreset);
    void OnPressedClaim();

    Ref<Label> carNameText;
    Ref<Image> carImage;
    Ref<Image> carRarirtyImage;
    Ref<Object> newBG;
    Ref<Image> carShineLight;

private:
    void OnEnable() override;
};
