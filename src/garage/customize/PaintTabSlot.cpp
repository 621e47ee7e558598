/*
 * Fills a paint tab with a preset's colour and name, or turns it into the way to the colour chart
 * by swapping the plain swatch for another background.
 */
#include "garage/customize/PaintTabSlot.h"

#include "data/cars/CarLooks.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(PaintTabSlot, FIELDS(main, colorName, colorPickerBG), HANDLERS(HandlePressed))

void PaintTabSlot::Set(const CarColor& carColor)
{
    main->SetColor(carColor.colorPreset->color);
    colorName->SetText(carColor.colorPreset->colorName);
    GetObject()->SetName("Paint" + carColor.carColorId);
}

void PaintTabSlot::SetAsColorPicker()
{
    main->SetActive(false);
    colorPickerBG->SetActive(true);
    colorName->SetText("Picker");
}
