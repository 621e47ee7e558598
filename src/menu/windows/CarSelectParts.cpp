/*
 * Fills the car-select panels for one car: a row of colour tiles and three eased bars.
 * CarSetColorUI receives the car together with the model on show, lays out the tiles and picks the
 * first; a pick paints the model through CarInSelectMenuPrefab. Tiles are made once and reused for
 * later cars, so the row grows to the longest colour list met, up to MaxColors. CarParamsUI sets
 * target shares in SelectCar and moves the sliders towards them in OnFrame.
 */
#include "menu/windows/CarSelectParts.h"

#include "data/cars/CarPreset.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "race/setup/WorldLoading.h"

REFLECT(CarInSelectMenuPrefab, OPTIONAL(SetColorObjects))
REFLECT(ColorPresentUI, FIELDS(MainColorImage, SmoothnessImage, SelectedObject),
        OPTIONAL(MaxSmoothness, InSelectScale, InDeselectScale))
REFLECT(CarSetColorUI, FIELDS(ColorPresentRef), OPTIONAL(OffsetBetweenPresets, MaxColors))
REFLECT(CarParamsUI, FIELDS(PowerSlider, ControlSlider, MassSlider, DescriptionText), OPTIONAL(ChangeParamsSpeed))

void CarInSelectMenuPrefab::SetColor(const CarColorPreset& color)
{
    for (const Ref<Image>& part : SetColorObjects)
        part->SetColor(color.Color());
}

void ColorPresentUI::SelectColor(bool select)
{
    SelectedObject->SetActive(select);
    GetObject()->SetLocalScale(select ? InSelectScale : InDeselectScale);
}

void ColorPresentUI::InitColor(const CarColorPreset& color)
{
    MainColorImage->SetColor(color.Color());
    Color shine = SmoothnessImage->GetColor();
    // Smoothness shows as the overlay's opacity: 0.5 with MaxSmoothness 0.7 gives an alpha of
    // 0.35.
    shine.a = color.Smoothness() * MaxSmoothness;
    SmoothnessImage->SetColor(shine);
}

void CarSetColorUI::OnWake()
{
    // The authored tile serves as a template and stays hidden; its copies are switched on one by
    // one.
    ColorPresentRef->SetActive(false);
}

void CarSetColorUI::SelectCar(std::shared_ptr<CarPreset> newCar, Ref<CarInSelectMenuPrefab> carOnScene)
{
    CurrentCar = std::move(newCar);
    CarOnScene = std::move(carOnScene);
    for (const Ref<ColorPresentUI>& tile : Colors) {
        tile->SelectColor(false);
        tile->SetActive(false);
    }
    const auto& colors = CurrentCar->AvailibleColors();
    for (int i = 0; i < int(colors.size()); ++i) {
        // With 9 colours and MaxColors 7, tiles 0 to 6 are shown, and the error is logged once
        // before the loop ends.
        if (i >= MaxColors) {
            Log::Error("In carPreset({}) Available colors are greater than the maximum count (Max count is {})",
                       CurrentCar->m_CarId, MaxColors);
            break;
        }
        if (i >= int(Colors.size())) {
            const Ref<ColorPresentUI> made = Instantiate(ColorPresentRef, ColorPresentRef->GetObject()->Parent());
            const Vec3 start = ColorPresentRef->GetObject()->LocalPosition();
            const float width = RectOf(ColorPresentRef->GetObject())->Size().x;
            // Tile 0 lies on the template; with a width of 60 and an offset of 40, tile 2 lies 200
            // to its right.
            made->GetObject()->SetLocalPosition(start + Vec3{(OffsetBetweenPresets + width) * float(i), 0, 0});
            // The captured index stays right for later cars because tiles are only appended, never
            // reordered.
            if (const auto button = made->GetComponent<Button>())
                button->OnClick.Add(this, [this, i] { Pick(i); });
            Colors.push_back(made);
        }
        Colors[size_t(i)]->SetActive(true);
        Colors[size_t(i)]->SelectColor(false);
        Colors[size_t(i)]->InitColor(colors[size_t(i)]);
    }
    if (!colors.empty())
        Pick(0);
}

void CarSetColorUI::Pick(int index)
{
    for (const Ref<ColorPresentUI>& tile : Colors)
        tile->SelectColor(false);
    Colors.at(size_t(index))->SelectColor(true);
    // A model without a colourable component still gets its tile marked, but nothing is painted.
    if (CarOnScene)
        CarOnScene->SetColor(CurrentCar->AvailibleColors().at(size_t(index)));
}

void CarParamsUI::SelectCar(const CarPreset& car)
{
    // The maxima are gathered on the first call and kept; 0 means not yet gathered.
    if (MaxPower == 0)
        for (const auto& each : WorldLoading::AvailableCars()) {
            MaxPower = std::max(MaxPower, each->GetPower());
            MaxControl = std::max(MaxControl, each->GetControl());
            MaxMass = std::max(MaxMass, each->GetMass());
        }
    DescriptionText->SetText(car.Description());
    const auto share = [](float value, float most) { return most > 0 ? value / most : 0; };
    targets[0] = share(car.GetPower(), MaxPower);
    targets[1] = share(car.GetControl(), MaxControl);
    targets[2] = share(car.GetMass(), MaxMass);
    // A hidden panel takes its values at once instead of easing from the previous car's.
    if (!GetObject()->IsActiveInHierarchy()) {
        PowerSlider->SetValue(targets[0]);
        ControlSlider->SetValue(targets[1]);
        MassSlider->SetValue(targets[2]);
    }
}

void CarParamsUI::OnFrame()
{
    const Ref<Slider> bars[]{PowerSlider, ControlSlider, MassSlider};
    const float step = ChangeParamsSpeed * Time::Delta();
    for (int i = 0; i < 3; ++i) {
        const float value = bars[i]->Value();
        // The clamp keeps a bar from stepping past its target: at speed 1 and a 0.02 s frame, a
        // bar at 0.5 bound for 0.51 moves by 0.01, not 0.02.
        bars[i]->SetValue(value + std::clamp(targets[i] - value, -step, step));
    }
}
