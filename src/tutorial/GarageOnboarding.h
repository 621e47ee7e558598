#pragma once

#include "engine/scene/Component.h"

class Button;
class Canvas;
class Image;

/// The lesson after the welcome gift: all goes dark but the upgrade button, and then all but the race button.
class GarageOnboarding : public Component {
    COMPONENT(GarageOnboarding, Component)

public:
    static bool OnboardingShowed();

    /// The hand now points at the upgrade button.
    inline static Event<> OnUpgradeFadeCompleted;

private:
    void OnEnable() override;
    Routine UpgradeStep();
    void UpgradeButtonAction();
    Routine RaceStep();
    void RaceButtonAction();
    void DisposeListeners();
    Routine Darken();
    void PointAt(Button& button, Object& hand);

    Ref<Image> PanelFade;
    Ref<Object> UpgradeButtonHandAnim;
    Ref<Object> RaceButtonHandAnim;
    Color ActiveColor;
    Color DeActiveColor;
    /// Between the darkness and the hands.
    int raisedSortingOrder = 0;

    /// Raises the step's button above the darkness. It is not authored, or the button would stand over popups too.
    Ref<Canvas> raisedLayer;
};
