/*
 * Fits a row to its parent when enabled, and again in a late frame once the layout's size version
 * has changed.
 */
#include "menu/frame/RowFit.h"

#include "engine/ui/RectLayout.h"

REFLECT(RowFit, FIELDS(minWidth))

void RowFit::OnEnable()
{
    Fit();
}

void RowFit::OnLateFrame()
{
    if (fittedVersion != RectLayout::SizeVersion())
        Fit();
}

void RowFit::Fit()
{
    RectLayout* rect = RectLayout::Find(*GetObject());
    const Ref<Object> parent = GetObject()->Parent();
    RectLayout* parentRect = parent ? RectLayout::Find(*parent) : nullptr;
    if (!rect || !parentRect)
        return;
    const float width = parentRect->Size().x;
    const float scale = width >= minWidth || width <= 0 ? 1.0f : width / minWidth;
    rect->SetAnchors({0, 0.5f}, {1, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    // With minWidth 1000 and a parent 800 wide, scale is 0.8 and the delta 200: the row is laid
    // out 1000 wide and drawn 800 wide.
    rect->SetSizeDelta({width / scale - width, parentRect->Size().y});
    GetObject()->SetLocalScale(scale);
    fittedVersion = RectLayout::SizeVersion();
}
