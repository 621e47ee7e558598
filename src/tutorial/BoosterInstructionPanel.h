#pragma once

#include "engine/scene/Component.h"

class CustomAbilityView;
class Image;
class Label;
struct BoosterPreset;

/// Explains a booster the first time it is ready, and points at its button.
class BoosterInstructionPanel : public Component {
    COMPONENT(BoosterInstructionPanel, Component)

public:
    void Set(Ref<CustomAbilityView> view, const BoosterPreset& boosterPreset);
    void HandlePressed();

    /// Run by the panel's button.
    Action completed;
    Ref<CustomAbilityView> customAbilityView;

private:
    Ref<Label> infoText;
    Ref<Object> hand;
    Ref<Image> boosterIcon;
};
