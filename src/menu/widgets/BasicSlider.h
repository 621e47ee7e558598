#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class Slider;

/// A bar with its value and its maximum in two labels. The labels are its state.
class CountingBar : public Component {
    COMPONENT(CountingBar, Component)

public:
    void InitValue(int value, int maxValue);
    /// Counts there by one a frame, or at once while it is hidden.
    void Updatevalue(int targetValue);
    int viewValue() const;
    int viewMaxValue() const;

    bool animationCompleted = false;

private:
    virtual void ShowShare(float share) = 0;
    void ShowValue(int value);
    Routine CountTo(int targetValue);

    Ref<Label> valueText;
    Ref<Label> maxValueText;
};

class BasicSlider : public CountingBar {
    COMPONENT(BasicSlider, CountingBar)

private:
    void ShowShare(float share) override;

    Ref<Slider> slider;
};

class BasicSliderSliced : public CountingBar {
    COMPONENT(BasicSliderSliced, CountingBar)

private:
    void ShowShare(float share) override;

    Ref<Image> slider;
};
