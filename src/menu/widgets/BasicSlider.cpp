/*
 * Draws a number and its maximum as a bar that counts towards new values. Each step reads the
 * current number back from its label, writes the next one and passes the share to the subclass,
 * which sets either a slider's value or an image's fill.
 */
#include "menu/widgets/BasicSlider.h"

#include "engine/base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

REFLECT(CountingBar, FIELDS(valueText, maxValueText))
REFLECT(BasicSlider, FIELDS(slider))
REFLECT(BasicSliderSliced, FIELDS(slider))

int CountingBar::viewValue() const
{
    // Text that is no number counts as 0.
    return Text::ParseInt(valueText->Text()).value_or(0);
}

int CountingBar::viewMaxValue() const
{
    return Text::ParseInt(maxValueText->Text()).value_or(0);
}

void CountingBar::InitValue(int value, int maxValue)
{
    // The maximum goes first, because ShowValue reads it back from the label to work out the
    // share.
    maxValueText->SetText(std::to_string(maxValue));
    ShowValue(value);
}

void CountingBar::Updatevalue(int targetValue)
{
    // Two counts to different ends would pull against each other for ever.
    StopAllRoutines();
    // Writing the target now leaves CountTo nothing to count, so no frames are needed.
    if (!GetObject()->IsActiveInHierarchy())
        ShowValue(targetValue);
    animationCompleted = viewValue() == targetValue;
    StartRoutine(CountTo(targetValue));
}

Routine CountingBar::CountTo(int targetValue)
{
    // From 3 to 5 it shows 4, then 5 a frame later, and reports completion the frame after that.
    for (int value = viewValue(); value != targetValue; value = viewValue()) {
        ShowValue(value < targetValue ? value + 1 : value - 1);
        co_await NextFrame();
    }
    animationCompleted = true;
}

void CountingBar::ShowValue(int value)
{
    valueText->SetText(std::to_string(value));
    const int maxValue = viewMaxValue();
    // 5 of 20 gives 0.25. A maximum of 0 gives an empty bar instead of a division by zero.
    ShowShare(maxValue > 0 ? float(value) / float(maxValue) : 0);
}

void BasicSlider::ShowShare(float share)
{
    slider->SetValue(share);
}

void BasicSliderSliced::ShowShare(float share)
{
    slider->SetFillAmount(share);
}
