/*
 * Rescales the bar on enabling and again whenever the layout's size version has moved on.
 */
#include "rewards/chests/SlotBarFit.h"

#include "engine/ui/RectLayout.h"

#include <algorithm>

REFLECT(SlotBarFit, FIELDS(clearance))

float SlotBarFit::ScaleFor(float barWidth, float parentWidth, float clearance)
{
    const float room = parentWidth - 2 * clearance;
    // Sizes not yet laid out give 1. A 1000 wide bar in a 1000 wide parent with clearance 50 has
    // room for 900, so 0.9.
    if (barWidth <= 0 || parentWidth <= 0 || room >= barWidth)
        return 1;
    return std::max(room, 0.0f) / barWidth;
}

void SlotBarFit::OnEnable()
{
    Fit();
}

void SlotBarFit::OnLateFrame()
{
    if (fittedVersion != RectLayout::SizeVersion())
        Fit();
}

void SlotBarFit::Fit()
{
    RectLayout* rect = RectLayout::Find(*GetObject());
    const Ref<Object> parent = GetObject()->Parent();
    RectLayout* parentRect = parent ? RectLayout::Find(*parent) : nullptr;
    // Leaves fittedVersion alone, so the next frame tries again.
    if (!rect || !parentRect)
        return;
    GetObject()->SetLocalScale(ScaleFor(rect->Size().x, parentRect->Size().x, clearance));
    fittedVersion = RectLayout::SizeVersion();
}
