/*
 * Shows one paint and passes a press on to the ShowRoomScreen found among its parents, which does
 * the actual choosing; without such a parent a press does nothing.
 */
#include "garage/showroom/PaintObjectView.h"

#include "core/localization/LocalizationController.h"
#include "data/cars/CarLooks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/showroom/ShowRoomScreen.h"

REFLECT(PaintObjectView, FIELDS(paintImage, defaultPaint, checkImage, selectBtn, lockImage, paintNameText),
        HANDLERS(OnPressedItem))

void PaintObjectView::SetPaintObjectView(const std::shared_ptr<ColorPresetCar>& preset)
{
    // The preset is stored before the null test, so a null clears it while the swatch and name
    // stay as drawn.
    colorPresetCar = preset;
    if (!preset)
        return;
    paintImage->SetColor(preset->spriteColor);
    LocalizationController::GetTranslateText("StreetCarBalances", preset->colorName,
                                             [this](const std::string& text) { paintNameText->SetText(text); });
}

void PaintObjectView::SetLockedState(bool isLocked)
{
    lockImage->SetActive(isLocked);
}

void PaintObjectView::OnPressedItem()
{
    if (const Ref<ShowRoomScreen> showroom = GetObject()->GetComponentInParent<ShowRoomScreen>())
        showroom->OnPressedSetColor(Ref<PaintObjectView>(this));
}
