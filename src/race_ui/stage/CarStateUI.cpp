#include "race_ui/stage/CarStateUI.h"

#include "core/settings/SettingsProfile.h"
#include "engine/ui/Label.h"
#include "vehicles/physics/CarController.h"

REFLECT(CarStateUI, FIELDS(SpeedText, speedView, UpdateFrameCount))

namespace {
/// The readout flatters the car on purpose.
constexpr float ShownSpeedFactor = 1.3f;
} // namespace

void CarStateUI::OnWake()
{
    ShowUnit();
    // The scene outlives many visits to the settings.
    SettingsProfile::OnIsKMHChanged.Add(this, &CarStateUI::ShowUnit);
}

void CarStateUI::ShowUnit()
{
    speedView->SetText(SettingsProfile::IsKMH() ? "KM/H" : "MP/H");
}

void CarStateUI::OnFrame()
{
    if (!SelectedCar || ++CurrentFrame <= UpdateFrameCount)
        return;
    CurrentFrame = 0;
    SpeedText->SetText(fmt::format("{:03}", Math::RoundToInt(SelectedCar->SpeedInHour() * ShownSpeedFactor)));
}
