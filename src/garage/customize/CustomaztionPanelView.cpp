/*
 * Shows the paint and skin section for the shown car and keeps it in step while the player
 * browses. It listens to the garage's static left and right events only while enabled, so
 * OnDisable must take off what OnEnable added. RollBack leaves an open panel and puts the car back
 * in its stored look.
 */
#include "garage/customize/CustomaztionPanelView.h"

#include "core/util/LogHelper.h"
#include "core/util/SetActiveIfBound.h"
#include "data/cars/CarPreset.h"
#include "garage/GarageView.h"
#include "garage/ShownCar.h"
#include "garage/customize/PaintAndSkinSection.h"

REFLECT(CustomaztionPanelView, FIELDS(bottomMaskBG, baseButtonsParent, PaintAndSkinSection, confirmButton),
        HANDLERS(OnPressedPaintAndSkin, OnPressedWheels, OnPressedSpoiler))

namespace {

constexpr float BaseButtonsAwayY = -350;

} // namespace

bool CustomaztionPanelView::IsCarHavePaintAndColor()
{
    // One skin leaves nothing to choose, so the section is shown from two on.
    return ShownCar::Preset().carSkins.size() > 1;
}

void CustomaztionPanelView::OnEnable()
{
    SetDefault();
    SlideBaseButtons(0);
    bottomMaskBG->SetActive(true);
    GarageView::PressedLeft.Add(this, &CustomaztionPanelView::PressedChange);
    GarageView::PressedRight.Add(this, &CustomaztionPanelView::PressedChange);
}

void CustomaztionPanelView::OnDisable()
{
    GarageView::PressedLeft.RemoveAll(this);
    GarageView::PressedRight.RemoveAll(this);
    SlideBaseButtons(BaseButtonsAwayY);
    SetActiveIfBound(bottomMaskBG, false);
}

void CustomaztionPanelView::SlideBaseButtons(float y)
{
    Tween::LocalMoveY(baseButtonsParent, y, 0.25f).SetEase(Ease::InOutQuad);
}

bool CustomaztionPanelView::IsSectionShown() const
{
    return PaintAndSkinSection->GetObject()->IsActiveSelf();
}

void CustomaztionPanelView::SetDefault()
{
    confirmButton->SetActive(false);
    baseButtonsParent->SetActive(false);
    PaintAndSkinSection->SetActive(IsCarHavePaintAndColor());
}

void CustomaztionPanelView::PressedChange()
{
    // A section already shown is refilled directly. One that is only now switched on refills
    // itself in its own OnEnable.
    if (IsCarHavePaintAndColor() && IsSectionShown())
        PaintAndSkinSection->HandlePressedChangeCar();
    else
        PaintAndSkinSection->SetActive(IsCarHavePaintAndColor());
}

void CustomaztionPanelView::RollBack(const std::function<void(bool)>& OnCloseable)
{
    // Worked out before the section rolls back, since that closes the panel and the answer would
    // then be true every time.
    const bool closeable = !IsSectionShown() || !PaintAndSkinSection->IsPanelOpen();
    // The car is dressed again even if no panel was open; the section's own RollBack does nothing
    // in that case.
    if (IsSectionShown()) {
        PaintAndSkinSection->RollBack();
        SetPlayerCarDefault();
    }
    if (OnCloseable)
        OnCloseable(closeable);
}

void CustomaztionPanelView::SetPlayerCarDefault()
{
    confirmButton->SetActive(false);
    ShownCar::DressAsStored();
}

void CustomaztionPanelView::OnPressedPaintAndSkin()
{
    baseButtonsParent->SetActive(false);
    PaintAndSkinSection->SetActive(true);
}

void CustomaztionPanelView::OnPressedWheels()
{
    LogHelper::LogWarning("Non Used");
}
