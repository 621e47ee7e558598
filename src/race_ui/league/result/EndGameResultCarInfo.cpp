/*
 * Fills the car panel from one racer's car data; a car without a preset shows its raw id in place
 * of a name.
 */
#include "race_ui/league/result/EndGameResultCarInfo.h"

#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/setup/Racer.h"

REFLECT(EndGameResultCarInfo, FIELDS(carImage, carText1, racerNameText))

void EndGameResultCarInfo::SetCarInfo(const Racer& racer, const std::string& racerName)
{
    const RacerCar& car = racer.racerCar;
    const auto preset = GameData::FindCar(car.racerCarId);
    carImage->SetSprite(GameData::GetCarSprite(car.racerCarId, car.raceCarSkinSettings.skinId));
    // The level is raised to at least 1, so a carLevel of 0 reads LV 1.
    carText1->SetText(fmt::format("{}  <color=#FFD23F>LV {}</color>", preset ? preset->CarName() : car.racerCarId,
                                  std::max(car.carLevel, 1)));
    racerNameText->SetText(racerName);
}
